/*
 * Turns the finger's position into an aim and, on release, perhaps into a shot. Each UpdateAim
 * measures the pull, redraws the hook, the arrow and the trembling ball, then tells subscribers
 * the rotation and force. MeasurePull has to run first, since the drawing and the events read the
 * coordinates, force and overpower it stores. EndAim may shoot and CancelAim does not, but both
 * end in FinishAim, which clears the display and raises aimEnd.
 */
#include "game/course/aim/PullController.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/course/aim/AimHook.h"
#include "game/course/aim/BallTremble.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

constexpr float LEAST_FORCE = 1;

bool ClubHasOverpower() {
    return PlayerController::I->clubController->overpowerLevel > 0;
}

}  // namespace

REGISTER_COMPONENT(PullController);

void PullController::Describe(Fields& fields) {
    fields.Require("canvas", canvas);
    fields.Require("hook", hook);
    fields.Require("shakeBall", shakeBall);
    fields.Require("pullArrow", pullArrow);
    fields.Add("StartPullDistance", StartPullDistance);
    fields.Add("Pull100Distance", Pull100Distance);
    fields.Add("PullOverpowerDistance", PullOverpowerDistance);
    fields.Add("PullForceCurve", PullForceCurve);
}

void PullController::Start() {
    // Does not look at isAiming, so aimEnd is raised with false when the ball starts moving, even
    // if there was no aim.
    PlayerController::I->GetBallStartedMoving().Subscribe(this, [this] { FinishAim(false); });
    SceneController::I->gameLevelWillUnload.Subscribe(this, &PullController::CancelAim);
}

void PullController::OnPointerDown() {
    if (PlayerController::I->IsIdle() && !PlayerController::I->rewinding) {
        StartAim();
    }
}

void PullController::StartAim() {
    isAiming = true;
    aimStart.Raise();
    MeasurePull();
}

void PullController::UpdateAim() {
    // A ball that is rewound or reset leaves its place without starting to move.
    if (!PlayerController::I->IsIdle()) {
        // Clears isAiming, so the check below then returns. Without an aim it does nothing.
        CancelAim();
    }
    if (!isAiming) {
        return;
    }
    MeasurePull();
    UpdatePullUI();
    // A pull straight down makes the difference point up, which is a rotation of 0.
    rotationChanged.Raise(SignedAngle(Vec2(UP), ballCanvasCoords - mouseCanvasCoords));
    // A pull within the start distance is reported as 0, whatever force was measured.
    pullForceChanged.Raise(GetPullMagnitude() > StartPullDistance ? force1To100 : 0, overpower);
}

void PullController::MeasurePull() {
    const Vec3 ballScreenCoords = CameraController::I->camera->WorldToScreen(PlayerController::I->GetPlayerPosition());
    ballCanvasCoords = ScreenToLocal(*canvas, Vec2(ballScreenCoords));
    mouseCanvasCoords = ScreenToLocal(*canvas, Input::I->PointerPosition());

    const float magnitude = GetPullMagnitude();
    const Vec2 toMouse = Normalized(mouseCanvasCoords - ballCanvasCoords);
    // Keeps the ring on the line to the finger but within reach: with a longest pull of 300, a
    // finger 450 away leaves the ring at 300.
    ringCanvasCoords = ballCanvasCoords + toMouse * std::min(magnitude, LongestPull());
    force1To100 = GetPullForce1To100(std::min(magnitude, Pull100Distance));
    // Compares the unclamped distance, since the force stops growing at Pull100Distance.
    overpower = ClubHasOverpower() && magnitude > PullOverpowerDistance;
}

float PullController::LongestPull() const {
    return ClubHasOverpower() ? PullOverpowerDistance : Pull100Distance;
}

float PullController::GetPullMagnitude(Vec3 point) const {
    return glm::length(Flat(point - PlayerController::I->GetPlayerPosition()));
}

// The share is 0 at the start distance and 1 at Pull100Distance, so the two must differ. A curve
// value of 0 gives LEAST_FORCE, and 1 gives FULL_FORCE.
int PullController::GetPullForce1To100(float pull) const {
    const float pullForce0To1 = (pull - StartPullDistance) / (Pull100Distance - StartPullDistance);
    return RoundToEven(PullForceCurve.Evaluate(pullForce0To1) * (FULL_FORCE - LEAST_FORCE) + LEAST_FORCE);
}

void PullController::UpdatePullUI() {
    const bool trembles = (overpower || force1To100 > LEAST_FORCE) && !PlayerController::I->superAimActive;
    if (trembles) {
        shakeBall->StartShake(force1To100, overpower);
    } else {
        shakeBall->StopShake();
    }
    const float visualMagnitude = std::min(GetPullMagnitude(), trembles ? PullOverpowerDistance : LongestPull());
    hook->Show({.ball = ballCanvasCoords,
                .ring = ringCanvasCoords,
                .stretch = visualMagnitude / PullOverpowerDistance,
                .force = force1To100,
                .overpower = overpower,
                .wouldShoot = GetPullMagnitude() > StartPullDistance});
    UpdatePullArrow();
}

void PullController::UpdatePullArrow() const {
    const PlayerController& player = *PlayerController::I;
    pullArrow->SetActive(true);
    pullArrow->SetWorldPosition(player.GetPlayerPosition());
    if (const std::optional<Vec3> hit = CastMouseClickRay()) {
        // Points from the finger's side through the ball, with height left out. If the ray finds
        // no point, the arrow keeps its last rotation.
        const float yaw = ToEuler(LookRotation(Flat(player.GetPlayerPosition() - *hit))).y;
        pullArrow->SetWorldRotation(FromEuler({player.jumpActive || player.inSand ? player.jumpAngle : 0, yaw, 0}));
    }
}

// Finds where the ray through the ring, not the finger, meets the level plane at the ball's
// height. From a height of 10 with the ball at 2, the drop is -8; a direction with y of -0.5 gets
// there after 16 lengths.
std::optional<Vec3> PullController::CastMouseClickRay() const {
    const SightLine ray = CameraController::I->camera->ScreenToRay(LocalToScreen(*canvas, ringCanvasCoords));
    const float drop = PlayerController::I->GetPlayerPosition().y - ray.origin.y;
    // A level ray would divide by zero, and one heading away from the plane would meet it behind
    // the camera.
    if (drop * ray.direction.y <= 0) {
        return std::nullopt;
    }
    return ray.origin + ray.direction * (drop / ray.direction.y);
}

void PullController::EndAim() {
    if (!isAiming) {
        return;
    }
    // Comes before the shot, so that the real ball is visible again when it is struck.
    HidePullUI();
    // If the ball is no longer idle, Shoot is not called and the aim ends as not fired.
    FinishAim(PlayerController::I->IsIdle() && Shoot());
}

void PullController::CancelAim() {
    if (isAiming) {
        FinishAim(false);
    }
}

bool PullController::Shoot() {
    // Aiming is possible before the countdown is done or outside a round, but letting go then
    // fires nothing.
    if (!UIController::I->levelStartCountdownDone || !LevelController::I->playingRound) {
        return false;
    }
    const float pull = GetPullMagnitude();
    const std::optional<Vec3> hit = CastMouseClickRay();
    return pull > StartPullDistance && hit &&
           PlayerController::I->ballController->Shoot(GetPullForce1To100(pull), pull > PullOverpowerDistance, *hit);
}

void PullController::FinishAim(bool fired) {
    // Clears isAiming before the events go out, so a subscriber that calls CancelAim does not
    // finish the aim twice.
    HidePullUI();
    aimEnd.Raise(fired);
    pullForceChanged.Raise(0, false);
}

// May run twice for one aim, as EndAim calls it ahead of FinishAim; the second run changes
// nothing.
void PullController::HidePullUI() {
    isAiming = false;
    pullArrow->SetActive(false);
    shakeBall->StopShake();
    hook->Hide();
}

}  // namespace vantorel
