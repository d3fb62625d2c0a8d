/*
 * Wires the cameras to the events of the ball, the course and the bottom bar, and runs the play
 * camera's update in two stages. Physics steps move the orbit, and each frame then places the
 * camera between the last two orbits. Two flags on the state machine select the view, while
 * flyoverFinished holds back the steps until a course has been presented. The hole camera is aimed
 * here as well, with a routine that tilts it when the bottom bar changes size.
 */
#include "game/course/camera/CameraController.h"

#include "engine/animation/Animator.h"
#include "engine/render/world/Environment.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/SceneController.h"
#include "game/data/Constants.h"
#include "game/match/GameController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/BottomBarGame.h"

namespace vantorel {
namespace {

// The hole camera looks this far below the hole, which lifts the hole clear of the bottom bar.
constexpr float HOLE_LOOK_HEIGHT_COLLAPSED = -3;
constexpr float HOLE_LOOK_HEIGHT_EXPANDED = -10;
// The share of the remaining gap closed per second of frame time: a frame of 1/60 s closes a tenth
// of it.
constexpr float HOLE_TILT_RATE = 6;
constexpr float HOLE_TILT_TOLERANCE = 0.01f;

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Require("camera", camera);
    fields.Require("brain", brain);
    fields.Require("playCamera", playCamera);
    fields.Require("holeCamera", holeCamera);
    fields.Require("flyoverCamera", flyoverCamera);
    fields.Require("cameraStateMachine", cameraStateMachine);
    fields.Require("cameraOffsetMin", cameraOffsetMin);
    fields.Require("cameraOffsetMax", cameraOffsetMax);
    fields.Require("cameraOffsetOverpower", cameraOffsetOverpower);
    fields.Require("cameraPipeOffset", cameraPipeOffset);
    fields.Require("flyoverAnimationCurve", flyoverAnimationCurve);
    fields.Add("dodge", dodge);
    fields.Add("ballBelowCenter", ballBelowCenter);
    fields.Add("dragSpeed", dragSpeed);
    fields.Add("autorateSpeed", autorateSpeed);
    fields.Add("hookRotateSpeed", hookRotateSpeed);
    fields.Add("toAnchorSpeed", toAnchorSpeed);
    fields.Add("toHoleAnchorSpeed", toHoleAnchorSpeed);
    fields.Add("toPlayerDirectionSpeed", toPlayerDirectionSpeed);
    fields.Add("toPlayerVelocityContribution", toPlayerVelocityContribution);
    fields.Add("rotateToVelocityThreshold", rotateToVelocityThreshold);
    fields.Add("hookFastRotationThr", hookFastRotationThr);
    fields.Add("hookSlowRotationThr", hookSlowRotationThr);
    fields.Add("hookFastRotateMagnitude", hookFastRotateMagnitude);
    fields.Add("hookSlowRotateMagnitude", hookSlowRotateMagnitude);
    fields.Add("offsetAnimSpeed", offsetAnimSpeed);
}

void CameraController::Create() {
    I = this;
    SetState(false, true);
    cameraXRotationSpeed = autorateSpeed;
    // All three start equal, so the first frames neither glide to the offset nor blend from zero.
    desiredOffset = orbit.offset = previousOrbit.offset = cameraOffsetMin;
    holeCamera->lookOffset = UP * HOLE_LOOK_HEIGHT_COLLAPSED;
}

void CameraController::Start() {
    playCamera->follow = playCamera->lookAt = PlayerController::I->BallPositionForCamFollow;
    ListenToBall();
    ListenToCourses();
    BottomBarGame::I->OnExpanded.Subscribe(this, &CameraController::OnBottomBarExpanded);
}

void CameraController::ListenToBall() {
    PlayerController& player = *PlayerController::I;
    player.GetAimEndEvent().Subscribe(this, &CameraController::OnAimEndEvent);
    player.GetPullForceChanged().Subscribe(this, &CameraController::OnPullForceChanged);
    player.GetPullRotationChanged().Subscribe(this, &CameraController::OnPullRotationChanged);
    player.ballRewound.Subscribe(this, &CameraController::FaceAnchorAtOnce);
    // UpdateCameraOffset compares only heights, so updateOffset is needed to reach a pipe offset
    // that differs only sideways or in depth. It keeps the flag set while the ball is in the pipe.
    player.ballController->ballEnteringPipe.Subscribe(this, [this] {
        desiredOffset = cameraPipeOffset;
        updateOffset = true;
    });
    player.ballController->ballLeftPipe.Subscribe(this, [this] { desiredOffset = cameraOffsetMin; });
}

void CameraController::ListenToCourses() {
    HoleController::I->ballInHole.Subscribe(this, &CameraController::OnBallInHole);
    Loading::I->levelPresented.Subscribe(this, &CameraController::OnGameLevelPresented);
    // Stopping here also cancels a pending handover, which would otherwise mark the flyover as
    // finished while the next course loads.
    SceneController::I->gameLevelStartedLoading.Subscribe(this, &CameraController::AbandonPresentation);
    SceneController::I->gameLevelWillUnload.Subscribe(this, [this] {
        AbandonPresentation();
        dodge.Clear();
    });
}

// The pairs in use are playing off with flyover on at creation, both on for the flight, playing
// alone for the play camera, and both off once the ball is in the hole.
void CameraController::SetState(bool playing, bool flyover) {
    cameraStateMachine->SetBool(Constants::CAMERA_ANIM_PARAM_PLAYING, playing);
    cameraStateMachine->SetBool(Constants::CAMERA_ANIM_PARAM_FLYOVER, flyover);
}

void CameraController::ResetCamera() {
    // The flag is on without a flight during the pause before the flight starts. It is then kept
    // on below, so that the coming flight is still shown.
    const bool awaitsFlyover = cameraStateMachine->GetBool(Constants::CAMERA_ANIM_PARAM_FLYOVER) && !animatingFlyover;
    if (animatingFlyover) {
        // The round waits for the flyover's end, also for one that is cut short.
        OnFlyoverTweenComplete();
    }
    // The offset must be set before FaceAnchorAtOnce, which chooses the dodge from it, copies the
    // orbit to previousOrbit and snaps the camera there.
    desiredOffset = orbit.offset = cameraOffsetMin;
    autorotate = true;
    FaceAnchorAtOnce();
    SetState(true, awaitsFlyover);
}

void CameraController::PhysicsStep() {
    // Copied even when the orbit is not updated: both orbits are then equal and the frames between
    // steps show a still view.
    previousOrbit = orbit;
    if (GameController::I->playing && flyoverFinished) {
        // The order matters: the target sets the yaw and speed that the rotation uses, and the
        // dodge is chosen from the new yaw and offset.
        UpdateCameraTargetAndSpeed();
        UpdateCameraRotation();
        UpdateCameraOffset();
        UpdateDodge();
    }
}

void CameraController::LateUpdate() {
    // The drag comes first, so a finger's movement shows in the same frame.
    UpdateDrag();
    PlacePlayCamera();
    if (animatingFlyover) {
        UpdateFlyoverRotation();
    }
    if (Environment* environment = Environment::Newest()) {
        // Taken from the clock and not added up frame by frame, so the sky's pace does not depend
        // on the frame rate.
        environment->skyRotation = static_cast<float>(GameTime::I->Now());
    }
}

void CameraController::SetHoleCameraTarget(Object* target) {
    holeCamera->follow = holeCamera->lookAt = target;
}

void CameraController::OnBallInHole() {
    // The hole camera takes over the heading before the state changes, so the view does not swing
    // round to an old yaw.
    holeCamera->yaw = orbit.yaw;
    SetState(false, false);
}

void CameraController::OnBottomBarExpanded(bool expanded) {
    // Two tilts at once would pull the same offset toward different heights, and neither might
    // come within its tolerance.
    holeCameraAnimCor.Stop();
    holeCameraAnimCor = StartRoutine(TiltHoleCamera(expanded ? HOLE_LOOK_HEIGHT_EXPANDED : HOLE_LOOK_HEIGHT_COLLAPSED));
}

Routine CameraController::TiltHoleCamera(float height) {
    // Each step covers only a share of the gap, so the tolerance is what ends the loop. From -3 to
    // -10, a frame of 1/60 s moves a tenth of 7, to -3.7, and the next one a tenth of the
    // remaining 6.3.
    while (std::abs(holeCamera->lookOffset.y - height) > HOLE_TILT_TOLERANCE) {
        holeCamera->lookOffset = Lerp(holeCamera->lookOffset, UP * height, GameTime::I->Delta() * HOLE_TILT_RATE);
        co_await NextFrame();
    }
}

}  // namespace vantorel
