/*
 * Turns what happens in a match into steps of the running lesson. ListenToMatch subscribes the
 * handlers once the game logic scene is loaded; they check the stage, the sub-stage or both, as
 * the same events also come in matches without a lesson, and then call SetSubStage. The hand over
 * the ball is kept by two methods that share showUIHand: ShowHandOnBall decides whether it is
 * wanted, and UpdateUIHand redraws it whenever the camera turns. EndCourseDemands takes back what
 * a lesson has changed in the match.
 */
#include "engine/render/camera/Camera.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/SceneController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/Counter.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/toolkit/displays/UIHand.h"

namespace vantorel {
namespace {

constexpr float HAND_RETURN_SECONDS = 2;

/// The camera faces the hole within this many degrees.
constexpr float FACING_ANGLE = 15;

/// With no more seconds than this on the counter, there is no time left to explain it.
constexpr int LAST_SECOND = 1;

float AngleFromHoleToView() {
    const Object& camera = CameraController::I->camera->GetObject();
    // Multiplying by this drops the height, so (3, -2, 4) becomes (3, 0, 4) and a camera that
    // looks down at the ball can still face the hole.
    const Vec3 level{1, 0, 1};
    const Vec3 toHole = HoleController::I->GetHolePosition() - camera.WorldPosition();
    return SignedAngle(toHole * level, camera.Forward() * level, UP);
}

}  // namespace

void OnboardingController::ListenToMatch() {
    const PlayerController& player = *PlayerController::I;
    CameraController::I->flyoverAnimationFinished.Subscribe(this, &OnboardingController::LevelReady);
    CameraController::I->cameraRotated.Subscribe(this, &OnboardingController::UpdateUIHand);
    player.GetAimStartEvent().Subscribe(this, &OnboardingController::BallPullStart);
    player.GetAimEndEvent().Subscribe(this, &OnboardingController::BallPullStop);
    player.GetPullForceChanged().Subscribe(this, &OnboardingController::BallPullChanged);
    player.GetBallWentIdleEvent().Subscribe(this, &OnboardingController::BallStopped);
    HoleController::I->ballInHole.Subscribe(this, &OnboardingController::BallInHole);
    BottomBarGame::I->OnExpandedFullscreen.Subscribe(this, &OnboardingController::GameEnded);
    Counter::I->CountdownStarted.Subscribe(this, &OnboardingController::CountdownStarted);
    Counter::I->CountdownUpdated.Subscribe(this, &OnboardingController::CountdownUpdated);
    OnboardingStageChanged.Subscribe(this, &OnboardingController::EndCourseDemands);
    SceneController::I->gameLevelWillUnload.Subscribe(this, &OnboardingController::EndCourseDemands);
}

// Runs on a change of stage and before a level unloads, so that a lesson broken off halfway leaves
// no limit on shots, no hand and no hidden counter to the next match.
void OnboardingController::EndCourseDemands() {
    PlayerController& player = *PlayerController::I;
    player.fireOnlyWithOverpower = false;
    player.fireOnlyWithPercentage = 0;
    UIController::I->SetHideBallRing(false);
    showUIHand = false;
    UIHand::I->Stop();
    Counter::I->GetObject().SetActive(true);
}

void OnboardingController::LevelReady() {
    if (stage == Stages::Controls) {
        SetSubStage(SubStages::Welcome);
    } else if (stage == Stages::ShotsAndTimeout) {
        SetSubStage(SubStages::Counter);
    } else if (PowerupOnboarding()) {
        // Super aim starts with a plain shot and unlocks its button only after it. The other
        // power-up lessons start at the button.
        SetSubStage(stage == Stages::PowerupSuperAim ? SubStages::PullOrRotate : SubStages::PowerupUnlocked);
    }
}

void OnboardingController::BallPullStart() {
    ShowHandOnBall(false);
}

void OnboardingController::BallPullChanged(int force, bool) {
    // A full pull during Welcome skips PullOrRotate. The timer started by Welcome then finds
    // another step and does nothing.
    const bool isAsked = subStage == SubStages::Welcome || subStage == SubStages::PullOrRotate;
    if (stage == Stages::Controls && force == PullController::FULL_FORCE && isAsked) {
        SetSubStage(SubStages::PulledOrRotated);
    }
}

void OnboardingController::BallPullStop(bool shot) {
    if (!shot) {
        ShowHandOnBall(true);
    } else if (subStage >= SubStages::Welcome && subStage <= SubStages::PulledOrRotated) {
        SetSubStage(SubStages::BallShot);
    }
}

void OnboardingController::BallStopped() {
    if (stage) {
        // ShowHandOnBall checks everything again when the delay ends, so a player who is aiming by
        // then, or whose ball is rolling, gets no hand.
        Delay(HAND_RETURN_SECONDS, [this] { ShowHandOnBall(true); });
    }
    // The BallShot step has already gone back to None when the ball comes to rest. The count
    // limits this to the first shot; after the second it is 2.
    if (IsAt(Stages::PowerupSuperAim, SubStages::None) && GameController::I->shots.front() == 1) {
        SetSubStage(SubStages::BallReset);
    }
}

void OnboardingController::BallInHole() {
    if (stage == Stages::Controls || stage == Stages::ShotsAndTimeout || PowerupOnboarding()) {
        SetSubStage(SubStages::BallInHole);
    }
}

void OnboardingController::GameEnded() {
    ShowHandOnBall(false);
    // An open counter dialog is closed through its step, which also takes the overlay down from
    // above the loading screen.
    if (subStage == SubStages::CounterExplained) {
        SetSubStage(SubStages::CounterCanExplain);
    }
}

void OnboardingController::CountdownStarted() {
    if (stage == Stages::ShotsAndTimeout) {
        SetSubStage(SubStages::CounterExplained);
    }
}

void OnboardingController::CountdownUpdated() {
    if (subStage == SubStages::CounterExplained && Counter::I->SecondsLeft() <= LAST_SECOND) {
        SetSubStage(SubStages::CounterCanExplain);
    }
}

void OnboardingController::CounterTapped() {
    // Uses the same limit as CountdownUpdated: at 2 seconds the dialog may open, at 1 it would be
    // closed again by the next update.
    if (IsAt(Stages::ShotsAndTimeout, SubStages::CounterCanExplain) && Counter::I->SecondsLeft() > LAST_SECOND) {
        SetSubStage(SubStages::CounterExplained);
    }
}

void OnboardingController::PowerupActivated() {
    if (PowerupOnboarding() && subStage == SubStages::PowerupUnlocked) {
        SetSubStage(SubStages::PullOrRotate);
    }
}

void OnboardingController::ShowHandOnBall(bool active) {
    const bool isAsked = stage && stage != Stages::PowerupMagnet && subStage >= SubStages::PullOrRotate &&
                         subStage <= SubStages::BallShot;
    // The ring is given back only if the hand was showing. In the super aim lesson BallReset hides
    // the ring for 3 seconds, and the call delayed by BallStopped comes after 2; without this
    // check it would bring the ring back too early.
    const bool wasShown = showUIHand;
    showUIHand = active && isAsked && !PlayerController::I->IsAiming() && PlayerController::I->IsIdle();
    if (showUIHand) {
        UpdateUIHand();
    } else if (wasShown) {
        UIHand::I->Stop();
        UIController::I->SetHideBallRing(false);
    }
}

void OnboardingController::UpdateUIHand() {
    if (!showUIHand) {
        return;
    }
    const Vec3 ball = PlayerController::I->GetPlayerPosition();
    const float angle = AngleFromHoleToView();
    // At an angle of -40 the hand points left and the ring is hidden until the camera has turned;
    // at 10 it points down to ask for a pull. Super aim goes straight to the pull.
    const bool mustTurn = std::abs(angle) > FACING_ANGLE && stage != Stages::PowerupSuperAim;
    UIController::I->SetHideBallRing(mustTurn);
    if (mustTurn) {
        UIHand::I->Animate(ball + UP, angle < 0 ? UIHand::Direction::Left : UIHand::Direction::Right);
        return;
    }
    UIHand::I->Animate(ball, UIHand::Direction::Down);
    // In the jump lesson, facing the hole is itself the task of this step, so it is fulfilled
    // here, possibly from within the step's own call to ShowHandOnBall.
    if (IsAt(Stages::PowerupJump, SubStages::PullOrRotate)) {
        SetSubStage(SubStages::PulledOrRotated);
    }
}

}  // namespace vantorel
