/*
 * Keeps the ring at the ball's point on the screen and shows it while the ball waits to be played.
 * The ball going idle, an aim ending and the camera moving each show, hide or move it.
 * WatchBallRing checks the outcome every 0.2 seconds and repairs a ring that is missing or out of
 * place. Showing and hiding set a parameter of the animator, while IsBallRingShown reads the state
 * the animator is really in.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/camera/Camera.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/LevelController.h"
#include "game/data/Constants.h"
#include "game/match/GameController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

constexpr float WATCH_SECONDS = 0.2f;
constexpr float TOLERATED_PIXELS = 0.1f;

/// A ring counts as missing when it stays away for this many frames.
constexpr int MISSING_FRAMES = 3;

bool IsBallWaiting() {
    return LevelController::I->playingRound && PlayerController::I->IsIdle();
}

Vec2 BallScreenPoint() {
    return CameraController::I->camera->WorldToScreen(PlayerController::I->GetPlayerPosition());
}

}  // namespace

void UIController::ContinueAfterReset() {
    PlaceAndShowBallRing();
}

void UIController::SetHideBallRing(bool value) {
    hideBallRing = value;
    if (hideBallRing) {
        SetBallRingShown(false);
    }
}

bool UIController::IsBallRingShown() const {
    const std::string_view state = ballRingAnimator->CurrentName();
    return state == "Show" || state == "rotate";
}

void UIController::SetBallRingShown(bool shown) {
    ballRingAnimator->SetBool(Constants::BALL_RING_SHOW_ANIM_PARAM, shown);
}

void UIController::PlaceBallRing() {
    ballRing->SetWorldPosition(Vec3(BallScreenPoint(), 0));
}

void UIController::PlaceAndShowBallRing() {
    // Clearing the flag through SetHideBallRing does not bring the ring back by itself; that is
    // left to the next call of this method.
    if (!hideBallRing) {
        SetBallRingShown(true);
        PlaceBallRing();
    }
}

void UIController::OnBallWentIdle() {
    if (GameController::I->playing) {
        PlaceAndShowBallRing();
    }
}

void UIController::OnAimEnd(bool didShoot) {
    // Before the start, playingRound alone would not tell a finished round from one yet to begin,
    // so levelStartCountdownDone must be set too.
    const bool isRoundOver = levelStartCountdownDone && !LevelController::I->playingRound;
    SetBallRingShown(!didShoot && PlayerController::I->IsIdle() && !isRoundOver);
}

void UIController::OnCameraMoved() {
    if (IsBallRingShown()) {
        PlaceBallRing();
    }
}

bool UIController::IsBallRingMissing() const {
    return IsBallWaiting() && !PlayerController::I->IsAiming() && !IsBallRingShown();
}

void UIController::FixBallRingPosition() {
    // The larger gap decides: 0.05 pixels across and 0.2 down give 0.2, which reaches the
    // tolerated 0.1, so the ring is moved.
    const Vec2 gap = glm::abs(Vec2(ballRing->WorldPosition()) - BallScreenPoint());
    if (std::max(gap.x, gap.y) >= TOLERATED_PIXELS) {
        Log::Info("Fix ball ring position");
        PlaceBallRing();
    }
}

Routine UIController::WatchBallRing() {
    while (true) {
        if (IsBallRingMissing()) {
            co_await NextFrame();
            StartRoutine(FixMissingBallRing());
        }
        if (IsBallWaiting()) {
            FixBallRingPosition();
        }
        co_await Seconds(WATCH_SECONDS);
    }
}

Routine UIController::FixMissingBallRing() {
    // Only the third check in a row that finds the ring missing shows it. A ring that turns up
    // sooner, or is no longer wanted, ends the loop.
    for (int frame = 1; IsBallRingMissing(); ++frame) {
        if (frame == MISSING_FRAMES) {
            Log::Info("Fix ball ring not appearing");
            PlaceAndShowBallRing();
            break;
        }
        co_await NextFrame();
    }
}

}  // namespace vantorel
