#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/OnboardingStage.h"

namespace vantorel {

class WindowBase;

/// Knows which lesson a new player is in, and which one a restart resumes.
class OnboardingController final : public Component {
public:
    using Stages = OnboardingStage;

    /// The steps of the lessons. What one means depends on the stage.
    enum class SubStages {
        None,
        Welcome,
        PullOrRotate,
        PulledOrRotated,
        BallShot,
        BallInHole,
        BallReset,
        Counter,
        CounterCanExplain,
        CounterExplained,
        TrophiesAdding,
        TrophiesAdded,
        TrophyRoadProgress,
        TrophyRoadChestClaim,
        TrophyRoadChestOpen,
        Equipment,
        Ball,
        Home,
        OpenBattlePass,
        BattlePassOpened,
        BattlePassClaim,
        Play,
        ExplainLevelMachine,
        LevelsRolling,
        LevelsRolled,
        LevelMachineReady,
        GameStarted,
        ClubUpgradeReady,
        ClubUpgrade,
        ClubUpgraded,
        PowerupUnlocked,
    };

    static inline Ref<OnboardingController> I;

    /// None while no lesson runs.
    std::optional<Stages> Stage() const { return stage; }

    SubStages SubStage() const { return subStage; }
    void SetSubStage(SubStages value) { subStage = value; }

    /// The saved stage; none for a player who has not begun.
    std::optional<Stages> LastStage() const;
    void SetLastStage(std::optional<Stages> value);

    bool PowerupOnboarding() const { return stage >= Stages::PowerupJump; }
    bool IsAfterStage(Stages other) const { return !stage || *stage > other; }

    void InitOnboarding(std::optional<Stages> value);
    void CounterTapped() {}

    /// Every window reports here before its other listeners hear of it.
    void WindowOpened(WindowBase* window, bool opened) { WindowChanged.Raise(window, opened); }

    Event<std::optional<Stages>> OnboardingStageChanged;
    Event<WindowBase*, bool> WindowChanged;

    /// A lesson's text begins or ceases to dim the match.
    Event<bool> OnOverlayDisplayed;

private:
    void Create() override;

    std::optional<Stages> stage;
    SubStages subStage = SubStages::None;
};

}  // namespace vantorel
