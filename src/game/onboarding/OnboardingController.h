#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/OnboardingStage.h"

namespace vantorel {

class WindowBase;

/// Leads a new player through the lessons: a stage is a lesson and a sub-stage one of its steps.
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

    /// What a tap does to the button of the power-up that is being taught: nothing, switch it on, or toggle it.
    enum class PowerupStates { Locked, Unlocked, Normal };

    static inline Ref<OnboardingController> I;

    void Describe(Fields& fields) override;

    /// None while no lesson runs.
    std::optional<Stages> Stage() const { return stage; }
    SubStages SubStage() const { return subStage; }
    PowerupStates PowerupState() const { return powerupState; }

    /// The saved stage; none for a player who has not begun.
    std::optional<Stages> LastStage() const;
    void SetLastStage(std::optional<Stages> value);

    bool IsTutorialMatch() const { return stage == Stages::ShotsAndTimeout; }
    bool PowerupOnboarding() const { return stage >= Stages::PowerupJump; }
    bool IsAfterStage(Stages other) const { return !stage || *stage > other; }

    /// Starts a lesson, unless it is the one that runs. Before the menu has been shown this also loads the menu.
    void InitOnboarding(std::optional<Stages> value);

    /// Performs the step, unless it is the present one.
    void SetSubStage(SubStages value);

    /// Takes up the running lesson once the menu is there. OnMenuLoaded starts that routine.
    Routine MenuLoaded();
    void OnMenuLoaded() { StartRoutine(MenuLoaded()); }

    void ToggleOverlay(bool active) { OnOverlayDisplayed.Raise(active); }

    // What happens on a course
    void LevelReady();
    void BallPullStart();
    void BallPullChanged(int force, bool overpower);
    void BallPullStop(bool shot);
    void BallStopped();
    void BallInHole();
    void GameEnded();
    void CountdownStarted();
    void CountdownUpdated();
    void CounterTapped();
    void PowerupActivated();

    // What happens in the menu
    void GameStarted();
    void GameFinished();
    void MainBarScrolled();
    void MainBarScrolled(int to);
    void TrophyRoadProgress();
    void TrophyRoadRankUnlocked();
    void ChestClaimed(bool opened);
    void CustomizationSelected();
    void GemsMadnessUnlocked();
    void LevelMachineStopped();
    void ClubUpgraded();

    /// Every window reports here before its other listeners hear of it.
    void WindowOpened(WindowBase* window, bool opened);

    Event<std::optional<Stages>> OnboardingStageChanged;

    /// A lesson's text begins or ceases to dim the match.
    Event<bool> OnOverlayDisplayed;

private:
    void Create() override;
    void Start() override;
    void Update() override;

    bool IsAt(Stages lesson, SubStages step) const { return stage == lesson && subStage == step; }

    void OnSceneLoaded(const std::string& name);
    Routine BeginLesson(Stages lesson);
    void BeginMenuLesson(Stages lesson);
    void BeginCourseLesson(Stages lesson);

    void ListenToMatch();
    void ShowHandOnBall(bool active);
    void UpdateUIHand();

    /// In these stages the player is only shown the way to the next match.
    bool IsLedToPlay() const;
    void ResultsClosed();
    void FollowWindows(const WindowBase* window, bool opened);
    void FollowClosedWindow(const WindowBase* window);
    void FollowPass(const WindowBase* window, bool opened);

    /// Performs the action of the present (stage, sub-stage): lessons on a course in one file, menu lessons in another.
    void PerformStep();
    void PerformCourseStep(Stages lesson);
    void PerformMenuStep(Stages lesson);
    Routine PointAtPlayOnceShown();
    void PerformPracticeStep();
    void PerformTutorialMatchStep();
    void PerformJumpStep();
    void PerformGhostStep();
    void PerformSuperAimStep();

    /// After the seconds, moves from one step to the next, unless the lesson has moved on by itself.
    void Follow(float seconds, SubStages from, SubStages to);
    void FinishPowerupLesson(float seconds);

    /// What a lesson on a course asked of the ball, the ring and the HUD ends with it.
    void EndCourseDemands();
    static bool IsCourseLesson(Stages lesson);
    void PerformPlayStep();
    void PerformTrophyRoadStep();
    void PerformCustomizationStep();
    void PerformBattlePassStep();
    void PerformClubUpgradeStep();
    void PerformLevelMachineStep();

    /// A tap skips a dialog only this long after it has opened.
    float minimalTextDisplaySeconds = 1;

    std::optional<Stages> stage;
    SubStages subStage = SubStages::None;
    PowerupStates powerupState = PowerupStates::Locked;
    bool menuLoaded = false;
    bool showUIHand = false;
    DateTime tutorialTextOpenTime;
};

}  // namespace vantorel
