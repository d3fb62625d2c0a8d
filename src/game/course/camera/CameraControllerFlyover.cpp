/*
 * Presents a course by flying a camera on a cart along its path from the hole back to the tee,
 * then hands over to the play camera. A routine sets up the start and launches a tween that moves
 * the cart, while LateUpdate turns the camera through UpdateFlyoverRotation. The tween's end and a
 * course without a path both lead to a delayed finish, which sets flyoverFinished and so lets the
 * play camera's steps run. AbandonPresentation cancels any of these stages.
 */
#include "engine/animation/Animator.h"
#include "engine/render/camera/DollyCart.h"
#include "engine/scene/GameTime.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/SceneController.h"
#include "game/data/Constants.h"
#include "game/match/GameController.h"

namespace vantorel {
namespace {

// A path of 10 waypoints takes 5.5 seconds, unless the course sets a duration above zero.
constexpr float SECONDS_PER_WAYPOINT = 0.55f;
constexpr float PAUSE_SECONDS = 0.2f;
constexpr float DAMPING_SECONDS = 0.3f;

// From the end of the flight, or from the presentation of a course without one, to the start of the round.
constexpr float HANDOVER_SECONDS = 0.4f;
constexpr float NO_FLYOVER_SECONDS = 1.2f;
constexpr float NO_FLYOVER_WHILE_PLAYING_SECONDS = 0.6f;

constexpr float PITCH_AT_HOLE = 45;
constexpr float PITCH_AT_TEE = 26.416f;

/// Over this last share of the path the camera turns to the play camera's yaw.
constexpr float TRANSITION_SHARE = 0.2f;
constexpr float TURN_RATE = 4;

/// In degrees: a sharp bend of the path leads the camera by no more, and so cannot whip it round.
constexpr float LONGEST_LEAD = 20;

float YawOf(const DollyCart& cart) {
    return ToEuler(cart.GetObject().WorldRotation()).y;
}

}  // namespace

void CameraController::OnGameLevelPresented() {
    const LevelComponentsContainer* level = SceneController::I->CurrentLevel();
    if (!level) {
        return;
    }
    // Clears what an earlier presentation left running, so that its delayed finish cannot start
    // this round early.
    AbandonPresentation();
    dodge.Survey(level->GetObject());
    FaceAnchorAtOnce();
    cameraXRotationSpeed = toAnchorSpeed;
    if (!level->levelFlyoverPath) {
        // Read before SetState, which sets the same flag.
        const bool wasPlaying = cameraStateMachine->GetBool(Constants::CAMERA_ANIM_PARAM_PLAYING);
        SetState(true, false);
        FinishFlyoverIn(wasPlaying ? NO_FLYOVER_WHILE_PLAYING_SECONDS : NO_FLYOVER_SECONDS);
        return;
    }
    cart = level->dollyCart;
    const float usualSeconds = static_cast<float>(cart->path->waypoints.size()) * SECONDS_PER_WAYPOINT;
    flyoverRoutine =
        StartRoutine(Flyover(level->customFlyoverDuration > 0 ? level->customFlyoverDuration : usualSeconds));
}

Routine CameraController::Flyover(float seconds) {
    flyoverAnimationStart.Raise();
    // Position 1 is the hole's end of the path and 0 the tee's, so the tween below runs from 1 to
    // 0.
    cart->SetPathPosition(1);
    transitionToBallAngle = YawOf(*cart);
    flyoverCamera->follow = &cart->GetObject();
    // Without damping the camera jumps to the cart and does not drift there from its last place.
    // Damping returns shortly after the flight has begun.
    flyoverCamera->damping = Vec3(0);
    flyoverCamera->GetObject().SetWorldRotation(FromEuler({PITCH_AT_HOLE, transitionToBallAngle, 0}));
    SetState(true, true);
    co_await NextFrame();
    co_await Seconds(PAUSE_SECONDS);

    // Until this is set, LateUpdate leaves the rotation chosen above alone.
    animatingFlyover = true;
    flyoverTween = TweenValue(this, 1, 0, seconds, [this](float share) { cart->SetPathPosition(share); })
                       .Ease(flyoverAnimationCurve)
                       .OnComplete(this, &CameraController::OnFlyoverTweenComplete);
    co_await Seconds(PAUSE_SECONDS);

    flyoverCamera->damping = Vec3(DAMPING_SECONDS);
}

void CameraController::UpdateFlyoverRotation() {
    const float share = cart->PathPosition();
    // Within the last share the path's yaw is frozen at its latest value, which gives the blend a
    // fixed start.
    if (share >= TRANSITION_SHARE) {
        transitionToBallAngle = YawOf(*cart);
    }
    // At position 0.1 this is 0.5, so the yaw is halfway from the path's to the play camera's; at
    // 0 it has arrived.
    const float transition = InverseLerp(TRANSITION_SHARE, 0, share);
    const float yaw = transitionToBallAngle + DeltaAngle(transitionToBallAngle, orbit.yaw) * transition;
    const Vec3 goal{Lerp(PITCH_AT_TEE, PITCH_AT_HOLE, share), yaw, 0};

    // Easing the angles one by one keeps the horizon level in a bend.
    Object& eye = flyoverCamera->GetObject();
    const Vec3 angles = ToEuler(eye.WorldRotation());
    // With the goal 90 degrees away the lead is 20, and a frame of 1/60 s turns by 20 * 4 / 60,
    // about 1.3 degrees.
    const float lead = std::clamp(DeltaAngle(angles.y, goal.y), -LONGEST_LEAD, LONGEST_LEAD);
    const Vec3 turn{goal.x - angles.x, lead, -angles.z};
    // The clamp makes a frame longer than a quarter of a second land on the limited goal and not
    // beyond it.
    eye.SetWorldRotation(FromEuler(angles + turn * Clamp01(GameTime::I->Delta() * TURN_RATE)));
}

void CameraController::OnFlyoverTweenComplete() {
    // ResetCamera also calls this in mid-flight, when the tween is still moving the cart.
    StopFlyover();
    SetState(true, false);
    FinishFlyoverIn(HANDOVER_SECONDS);
}

void CameraController::FinishFlyoverIn(float seconds) {
    flyoverFinish = Delay(seconds, [this] { FireFlyoverAnimationFinished(); });
}

void CameraController::FireFlyoverAnimationFinished() {
    // Set before the event, so listeners already see the flyover as finished. In the menu it is
    // set without the event.
    flyoverFinished = true;
    if (GameController::I->gameState != GameController::GameState::Menu) {
        flyoverAnimationFinished.Raise();
    }
}

void CameraController::StopFlyover() {
    animatingFlyover = false;
    flyoverRoutine.Stop();
    flyoverTween.Kill();
}

void CameraController::AbandonPresentation() {
    StopFlyover();
    flyoverFinish.Stop();
    flyoverFinished = false;
}

}  // namespace vantorel
