/*
 * Keeps the state of a round, driven by events of the scene, the camera, the UI, the ball and the
 * opponents. A loaded course resets the flags, the end of the flyover begins the start countdown,
 * and the end of that sets roundTimeStart and playingRound. From then on Update watches the clock
 * until the ball is holed, the time runs out or the level is left. The visible countdown is
 * started by the clock or by the number of balls in the hole, and when it runs out TimeOut begins
 * the grace period.
 */
#include "game/course/round/LevelController.h"

#include <algorithm>

#include "engine/render/camera/DollyPath.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/elements/MovingObstacle.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/SceneController.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

using Stages = OnboardingController::Stages;

/// The visible countdown starts with this many opponents in the hole, or with one fewer and the player.
constexpr int HOLED_FOR_COUNTDOWN = 3;

// The onboarding stage is asked first, so it hides the gems even in custom play.
bool AreGemsShown() {
    const OnboardingController& onboarding = *OnboardingController::I;
    if (onboarding.Stage() == Stages::Controls || onboarding.PowerupOnboarding()) {
        return false;
    }
    return onboarding.LastStage() == Stages::OnboardingFinished || GameController::I->IsPlayingCustom();
}

void TellOpponents(void (OpponentController::*operation)()) {
    for (OpponentController* opponent : MatchController::I->opponents) {
        (opponent->*operation)();
    }
}

// An opponent that is replaying or waiting is passed over, so an event that comes repeatedly does
// not start it anew. The size test keeps the indexes in range only while OPPONENT_COUNT is above
// the highest one passed, which is 4.
void TriggerTutorialOpponents(std::initializer_list<std::size_t> indexes) {
    const auto& opponents = MatchController::I->opponents;
    if (!OnboardingController::I->IsTutorialMatch() || opponents.size() < MatchController::OPPONENT_COUNT) {
        return;
    }
    for (const std::size_t index : indexes) {
        if (OpponentController& opponent = *opponents[index]; !opponent.replaying && !opponent.waitingForPlayer) {
            opponent.TriggerOnboardingReplay();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(LevelController);

void LevelController::Describe(Fields& fields) {
    fields.Add("invisibleCountdownDuration", invisibleCountdownDuration);
    fields.Add("rewindBallTimeThreshold", rewindBallTimeThreshold);
}

// With a start at 100, a clock at 160 and 15 seconds of pauses this is 45. The times are
// subtracted as doubles, because a float would lose fractions of a large clock value.
float LevelController::GetRoundGameplayTime() const {
    return static_cast<float>(GameTime::I->Now() - roundTimeStart) - pauseDuration;
}

// Unpause needs the same argument as the Pause before it: only true lifts a time scale of 0, and
// only false lets the held replays continue.
void LevelController::Pause(bool useTimeScale) {
    paused = true;
    UIController::I->PauseCountdown();
    if (useTimeScale) {
        GameTime::I->scale = 0;
    } else {
        TellOpponents(&OpponentController::PauseReplay);
    }
}

void LevelController::Unpause(bool useTimeScale) {
    paused = false;
    UIController::I->ContinueCountdown();
    if (useTimeScale) {
        GameTime::I->scale = 1;
    } else {
        TellOpponents(&OpponentController::ContinueReplay);
    }
}

void LevelController::TogglePause() {
    if (paused) {
        Unpause(true);
    } else {
        Pause(true);
    }
}

void LevelController::StartCountdown() {
    UIController::I->StartCountdown([this] { TimeOut(); });
    // TimeOut does not clear this, so a ball that is holed during the grace period does not start
    // a second countdown.
    countdownRunning = true;
}

void LevelController::StopCountdown() {
    UIController::I->StopCountdown();
    countdownRunning = false;
}

void LevelController::LeaveLevel() {
    playingRound = false;
    StopCountdown();
    // Left running, it would still report its end to the GameController and the opponents after
    // the round was left.
    gracePeriod.Stop();
}

void LevelController::StopLevelStartCountdown() {
    levelStartCountdownCor.Stop();
}

void LevelController::ReopenRound() {
    playerInHole = false;
    // Before the start countdown is done the round stays closed, and OnLevelStartCountdownDone
    // opens it.
    playingRound = UIController::I->levelStartCountdownDone;
}

int LevelController::GetOpponentsInHoleNumber() const {
    const auto isInHole = [](const OpponentController* opponent) { return opponent->opponentInHoleFired; };
    return static_cast<int>(std::ranges::count_if(MatchController::I->opponents, isInHole));
}

void LevelController::UpdateFlyoverFinalPosition() {
    DollyPath* path = MatchController::I->currentLevelComponents->levelFlyoverPath;
    if (path && !path->waypoints.empty()) {
        // Waypoints are relative to the path's object, so its position is subtracted. A start at
        // (10, 0, 5), a path at (4, 0, 0) and an offset of (0, 3, -6) give (6, 3, -1).
        path->waypoints.front() = PlayerController::I->GetStartPosition() - path->GetObject().WorldPosition() +
                                  CameraController::I->FollowOffset();
    }
}

void LevelController::Create() {
    I = this;
}

void LevelController::Start() {
    SceneController::I->gameLevelStartedLoading.Subscribe(this, &LevelController::OnGameLevelStartedLoading);
    SceneController::I->gameLevelLoaded.Subscribe(this, &LevelController::OnGameLevelLoaded);
    CameraController::I->flyoverAnimationFinished.Subscribe(this, &LevelController::OnFlyoverAnimationFinished);
    CameraController::I->flyoverAnimationStart.Subscribe(this, &LevelController::OnFlyoverAnimationStart);
    UIController::I->levelStartCountdownDoneEvent.Subscribe(this, &LevelController::OnLevelStartCountdownDone);
    HoleController::I->ballInHole.Subscribe(this, &LevelController::OnBallInHole);
    PlayerController::I->GetBallStartedMoving().Subscribe(this, &LevelController::OnBallStartedMoving);
    PlayerController::I->GetShootBallEvent().Subscribe(this, [] { TriggerTutorialOpponents({2}); });
    PlayerController::I->GetPullForceChanged().Subscribe(this, [] { TriggerTutorialOpponents({0, 4}); });
    // The handler counts opponentInHoleFired anew, so an opponent must set that flag before it
    // raises this event.
    for (OpponentController* opponent : MatchController::I->opponents) {
        opponent->opponentInHole.Subscribe(this, &LevelController::UpdateFourPlayersInHole);
    }
    Loading::I->levelPresented.Subscribe(this, &LevelController::OnGameLevelPresented);
}

void LevelController::Update() {
    if (playingRound) {
        UpdateInvisibleCountdown();
        RewindAfterLongRoll();
    }
    // In a pause that leaves the time scale alone the clock runs on, and adding the same time here
    // makes GetRoundGameplayTime stand still.
    if (paused && (playingRound || OnboardingController::I->IsTutorialMatch())) {
        pauseDuration += GameTime::I->Delta();
    }
}

void LevelController::OnGameLevelStartedLoading() {
    // A course can be chosen directly at any moment of a round, which must not go on into the next course.
    StopRoutines();
    LeaveLevel();
}

void LevelController::OnGameLevelLoaded(LevelComponentsContainer& level) {
    currentLevelComponents = &level;
    playerInHole = false;
    countdownRunning = false;
    didGracePeriodEnd = false;
    pauseDuration = 0;
    if (GameController::I->IsPlayingCustom()) {
        StartObstacles();
    }
    if (level.gemsParent) {
        level.gemsParent->SetActive(AreGemsShown());
    }
}

void LevelController::OnGameLevelPresented() {
    StartObstacles();
    didGracePeriodEnd = false;
}

void LevelController::OnFlyoverAnimationStart() {
    pauseDuration = 0;
    StartRoutine(UIController::I->ShowStartedUI());
}

void LevelController::OnFlyoverAnimationFinished() {
    const bool skipAnnouncer = OnboardingController::I->Stage() == Stages::Controls;
    levelStartCountdownCor = StartRoutine(UIController::I->ShowStartLevelUI(skipAnnouncer));
}

void LevelController::OnLevelStartCountdownDone() {
    roundTimeStart = GameTime::I->Now();
    // Otherwise the time of a shot in an earlier round would count, and RewindAfterLongRoll could
    // act too early.
    startedMovingTime = roundTimeStart;
    roundTimedOut = false;
    playingRound = true;
    if (OnboardingController::I->IsTutorialMatch()) {
        StartRoutine(TriggerFirstTutorialOpponents());
    }
}

void LevelController::OnBallInHole() {
    playingRound = false;
    // Must be set before the call below, which reads it.
    playerInHole = true;
    UpdateFourPlayersInHole();
}

void LevelController::OnBallStartedMoving() {
    startedMovingTime = GameTime::I->Now();
}

void LevelController::StartObstacles() {
    if (!currentLevelComponents) {
        return;
    }
    for (MovingObstacle* obstacle : currentLevelComponents->movingObstacles) {
        obstacle->StartBehaviours();
    }
}

// Custom play and the onboarding stages are exempt from this limit. Past it, 90 seconds by default
// without pauses, the visible countdown starts, and countdownRunning then prevents another start.
void LevelController::UpdateInvisibleCountdown() {
    if (GameController::I->IsPlayingCustom() || OnboardingController::I->Stage() || countdownRunning) {
        return;
    }
    if (GetRoundGameplayTime() > invisibleCountdownDuration) {
        StartCountdown();
    }
}

void LevelController::RewindAfterLongRoll() {
    const double now = GameTime::I->Now();
    if (!paused && !PlayerController::I->IsIdle() && now - startedMovingTime > rewindBallTimeThreshold) {
        PlayerController::I->RewindBall();
        // Begins a new wait, or the ball would be rewound again in the next frame in which it is
        // not idle.
        startedMovingTime = now;
    }
}

// Runs after each ball that is holed. Three opponents, or two and the player, start the countdown
// unless it is running already. Once all the opponents and the player are in, it is stopped, and
// the GameController is told only if the time had not run out before.
void LevelController::UpdateFourPlayersInHole() {
    const int holed = GetOpponentsInHoleNumber();
    if (!countdownRunning && (holed == HOLED_FOR_COUNTDOWN || (holed == HOLED_FOR_COUNTDOWN - 1 && playerInHole))) {
        StartCountdown();
    } else if (holed == MatchController::OPPONENT_COUNT && playerInHole) {
        StopCountdown();
        if (!roundTimedOut) {
            GameController::I->OnAllPlayersInHole();
        }
    }
}

// The GameController is told while roundTimedOut and playingRound still have their old values, the
// opponents after both have changed.
void LevelController::TimeOut() {
    GameController::I->OnCountdownDone();
    roundTimedOut = true;
    playingRound = false;
    TellOpponents(&OpponentController::RoundTimedOut);
    gracePeriod = StartRoutine(GracePeriod());
    SoundController::I->PlayIngameSound(Enums::IngameSounds::Timeout);
}

Routine LevelController::GracePeriod() {
    co_await Seconds(GameController::I->timeoutGracePeriod);
    GameController::I->GracePeriodEnded();
    TellOpponents(&OpponentController::GracePeriodEnded);
    // Set before the event, so that its listeners find it true; the two calls above still see it
    // false.
    didGracePeriodEnd = true;
    gracePeriodEnded.Raise();
}

Routine LevelController::TriggerFirstTutorialOpponents() {
    co_await NextFrame();
    TriggerTutorialOpponents({1, 3});
}

}  // namespace vantorel
