#pragma once

namespace vantorel {

/// The lessons in the order they are taught. The numbers are saved; the power-up lessons run whenever they fall due.
enum class OnboardingStage {
    Controls,
    ShotsAndTimeout,
    FirstGame,
    TrophyRoad,
    Customization,
    SecondGame,
    BattlePass,
    ClubUpgrade,
    LevelMachine,
    GemsMadness,
    OnboardingFinished,
    PowerupJump,
    PowerupMagnet,
    PowerupSuperAim,
};

}  // namespace vantorel
