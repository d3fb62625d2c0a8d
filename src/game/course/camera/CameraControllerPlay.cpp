#include "engine/platform/Input.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "game/course/aim/PullController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/AnchorsController.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

constexpr float MOST_VELOCITY_CONTRIBUTION = 35;

/// A ball that goes straight up or down has no direction to follow.
constexpr float LEAST_LEVEL_SPEED = 0.5f;

// A fast ball that has just hit two things in a row is rattling, and the camera does not chase it.
constexpr float RATTLE_SPEED = 40;
constexpr double RATTLE_GAP_SECONDS = 0.3;
constexpr double RATTLE_SECONDS = 0.2;

constexpr float YAW_TOLERANCE = 0.1f;

/// Degrees a second. A faster turn that loses its goal runs out, and does not stop dead.
constexpr float SETTLED_TURN_SPEED = 1;
constexpr float OFFSET_TOLERANCE = 0.01f;
/// A camera that takes long to dodge has lost the ball on the way: the rig's own damping keeps it smooth. Once the
/// usual offset has seen the ball for a while, there is no hurry back to it.
constexpr float DODGE_RATE = 14;
constexpr float RETURN_RATE = 7;

float YawAlong(Vec3 direction) {
    return Repeat(glm::degrees(std::atan2(direction.x, direction.z)), 360);
}

/// One physics step of a critically damped spring that is `gap` short of its goal; gives the way it moves.
float SmoothStep(float gap, float& velocity, float smoothSeconds) {
    const float stiffness = 2 / std::max(smoothSeconds, STEP_SECONDS);
    const float decay = std::exp(-stiffness * STEP_SECONDS);
    const float drift = (velocity - stiffness * gap) * STEP_SECONDS;
    velocity = (velocity - stiffness * drift) * decay;
    return gap + (drift - gap) * decay;
}

bool IsTeachingControls() {
    return OnboardingController::I->Stage() == OnboardingStage::Controls;
}

bool LessonForbidsDrag() {
    using enum OnboardingController::SubStages;
    const OnboardingController::SubStages step = OnboardingController::I->SubStage();
    // The first drag is kept for the pull, unless the lesson hides the ring to have the view turned toward the hole.
    const bool asksForTurn = UIController::I->HideBallRing();
    return IsTeachingControls() && !asksForTurn && (step == Welcome || step == PullOrRotate || step == BallInHole);
}

}  // namespace

void CameraController::UpdateCameraTargetAndSpeed() {
    const PlayerController& player = *PlayerController::I;
    const AnchorsController& anchors = *AnchorsController::I;
    const Vec3 velocity = player.GetBallVelocity();
    if (rotateWithHook && updateHookRotationCameraTarget && !IsTeachingControls()) {
        cameraRotationX = orbit.yaw + hookCurrentRotateMagnitude;
        cameraXRotationSpeed = hookRotateSpeed;
    } else if (FollowsVelocity(velocity)) {
        const float haste = glm::length(velocity) * toPlayerVelocityContribution;
        cameraRotationX = YawAlong(velocity);
        cameraXRotationSpeed = toPlayerDirectionSpeed - std::clamp(haste, 0.0f, MOST_VELOCITY_CONTRIBUTION);
    } else if (autorotate && anchors.currentAnchor && !player.IsAiming() && !HoleController::I->veryNearHole) {
        cameraRotationX = YawAlong(anchors.GetToAnchor());
        cameraXRotationSpeed = anchors.currentAnchor->holeAnchor ? toHoleAnchorSpeed : toAnchorSpeed;
    } else {
        cameraRotationX = orbit.yaw;
    }
}

bool CameraController::FollowsVelocity(Vec3 velocity) const {
    const AnchorsController& anchors = *AnchorsController::I;
    const float speed = glm::length(velocity);
    const bool rattles = GameTime::I->Now() - secondHitSomethingTime < RATTLE_SECONDS && speed > RATTLE_SPEED;
    return !anchors.reachedHoleAnchor && speed > rotateToVelocityThreshold &&
           glm::length(Flat(velocity)) > LEAST_LEVEL_SPEED && !rattles;
}

void CameraController::UpdateCameraRotation() {
    const float gap = DeltaAngle(orbit.yaw, cameraRotationX);
    const bool isSettled = std::abs(gap) <= YAW_TOLERANCE && std::abs(cameraRotationVelocity) < SETTLED_TURN_SPEED;
    if (isSettled || (!autorotate && !rotateWithHook)) {
        cameraRotationVelocity = 0;
        return;
    }
    orbit.yaw += SmoothStep(gap, cameraRotationVelocity, STEP_SECONDS * cameraXRotationSpeed);
    cameraRotated.Raise(orbit.yaw);
}

void CameraController::UpdateCameraOffset() {
    if (updateOffset || std::abs(orbit.offset.y - desiredOffset.y) > OFFSET_TOLERANCE) {
        orbit.offset = Lerp(orbit.offset, desiredOffset, STEP_SECONDS * offsetAnimSpeed);
        updateOffset = updateOffset && PlayerController::I->ballController->inPipe;
    }
}

void CameraController::UpdateDodge() {
    const PlayerController& player = *PlayerController::I;
    const Vec3 offset = dodge.Choose(player.GetPlayerPosition(), player.GetBallVelocity(), player.GetBallRadius(),
                                     orbit.yaw, orbit.offset);
    const float rate = offset == orbit.offset ? RETURN_RATE : DODGE_RATE;
    orbit.dodge = Lerp(orbit.dodge, offset - orbit.offset, STEP_SECONDS * rate);
}

void CameraController::PlacePlayCamera() {
    const float share = GameTime::I->StepShare();
    const Vec3 offset = Lerp(previousOrbit.offset + previousOrbit.dodge, orbit.offset + orbit.dodge, share);
    playCamera->yaw = Lerp(previousOrbit.yaw, orbit.yaw, share);
    playCamera->followOffset = offset;

    // The ball keeps its place on screen as the camera backs away, so a still finger keeps its force.
    playCamera->lookOffset = offset - AngleAxis(-ballBelowCenter, RIGHT) * offset;
}

void CameraController::FaceAnchorAtOnce() {
    orbit.yaw = cameraRotationX = YawAlong(AnchorsController::I->GetToAnchor());
    dodge.Forget();
    // The view cuts here anyway, so it cuts straight to one that sees the ball.
    const PlayerController& player = *PlayerController::I;
    orbit.dodge = dodge.Choose(player.GetPlayerPosition(), Vec3(0), player.GetBallRadius(), orbit.yaw, orbit.offset) -
                  orbit.offset;
    previousOrbit = orbit;
    cameraRotationVelocity = 0;
    PlacePlayCamera();
    playCamera->Snap();
}

void CameraController::OnPullForceChanged(int force, bool overpower) {
    const Vec3 forceOffset =
        Lerp(cameraOffsetMin, cameraOffsetMax, static_cast<float>(force) / PullController::FULL_FORCE);
    desiredOffset = overpower ? cameraOffsetOverpower : forceOffset;
    force0To100 = force;
    updateOffset = true;
}

void CameraController::OnPullRotationChanged(float degrees) {
    const float lean = std::abs(degrees);
    updateHookRotationCameraTarget = lean > hookSlowRotationThr && force0To100 > 0;
    if (updateHookRotationCameraTarget) {
        autorotate = false;
        rotateWithHook = true;
        const float haste = InverseLerp(hookSlowRotationThr, hookFastRotationThr, lean);
        hookCurrentRotateMagnitude =
            std::copysign(Lerp(hookSlowRotateMagnitude, hookFastRotateMagnitude, haste), -degrees);
    }
}

void CameraController::OnAimEndEvent(bool shot) {
    autorotate = autorotate || shot;
    updateHookRotationCameraTarget = false;
}

void CameraController::OnBallHitSomething() {
    const double now = GameTime::I->Now();
    if (now - hitSomethingTime < RATTLE_GAP_SECONDS) {
        secondHitSomethingTime = now;
    }
    hitSomethingTime = now;
}

bool CameraController::MayDrag() const {
    return Input::I->IsPointerDown() && !disableDrag && !PlayerController::I->IsAiming() &&
           !UIController::I->IsClubTestingUIActive() && !LessonForbidsDrag() &&
           !GameController::I->IsGameStateLoading() && !Interface::I->IsUnderPointer();
}

void CameraController::UpdateDrag() {
    const float pointerX = Input::I->PointerPosition().x;
    const float moved = pointerX - std::exchange(lastPointerX, pointerX);
    const VirtualCamera* live = brain->Live();
    if (live == flyoverCamera || !MayDrag()) {
        return;
    }
    cameraRotated.Raise(orbit.yaw);
    autorotate = false;
    rotateWithHook = false;

    // A press may land anywhere, which is no movement of the finger.
    const float turn = Input::I->WasPointerPressed() ? 0 : -moved / Canvas::PixelsPerUnit() * dragSpeed;
    if (live == holeCamera) {
        holeCamera->yaw += turn;
    } else {
        orbit.yaw += turn;
        previousOrbit.yaw += turn;
    }
}

}  // namespace vantorel
