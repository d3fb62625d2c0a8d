/*
 * Runs the ball's physics step and its state of rest, and holds its reactions to surfaces. A slow,
 * grounded ball is first stopped and only later idle, when it has been found in place twice; speed
 * or a push clears both states and raises ballStartedMoving. Surface callbacks change the force
 * penalty, the ice drag or the shown roll, which the shot, the physics step and LateUpdate then
 * read. Moves from outside go through SetBallPosition, which calls off any journey and clears the
 * state before it places the ball.
 */
#include "game/course/ball/BallController.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/ball/PreventTunneling.h"
#include "game/course/elements/GeyserController.h"
#include "game/course/layout/GeometryUtils.h"

namespace vantorel {
namespace {

constexpr PhysicsMaterial SLIDING{.friction = 0, .bounciness = 1, .frictionCombine = Combine::Minimum};
constexpr PhysicsMaterial GRIPPING{.friction = 6, .bounciness = 0.6f, .frictionCombine = Combine::Average};

constexpr float SLOWEST_ROLL = 0.001f;
constexpr float SLOWEST_HAT_TURN = 0.01f;

// Shares of the true roll that a swimming ball shows.
constexpr float FIRST_RIVER_ROLL = 0.5f;
constexpr float RIVER_ROLL_PER_FRAME = 0.97f;
constexpr float LAST_RIVER_ROLL = 0.04f;

}  // namespace

REGISTER_COMPONENT(BallController);

void BallController::Describe(Fields& fields) {
    BallTuning::Describe(fields);
    fields.Add("raycastMask", raycastMask);
    fields.Add("testShotForce", testShotForce);
}

void BallController::Create() {
    rigidbody = object->Get<Body>();
    clubController = object->Get<ClubController>();
    preventTunneling = object->Get<PreventTunneling>();
    ballRadius = object->Get<SphereCollider>()->radius * object->scale.x;
    dragIceCurrent = dragIce;
    startPosition = object->WorldPosition();
}

void BallController::Start() {
    lastFramePosition = object->WorldPosition();
    UpdateFriction(noFrictionMovement);
}

void BallController::UpdateFriction(bool withoutFriction) {
    noFrictionMovement = withoutFriction;
    GetPhysicMaterial() = withoutFriction ? SLIDING : GRIPPING;
    if (withoutFriction) {
        // Leftover spin and tilt are dropped, because from here on UpdateRotation turns the
        // visible part alone.
        rigidbody->spin = Vec3(0);
        object->rotation = Quat();
    }
}

void BallController::PhysicsStep() {
    UpdateIdle();
    UpdateStop();
    if (!idle) {
        UpdateGrounded(object->WorldPosition(), raycastMask);
    }
    UpdateDownhill(object->WorldPosition());
    UpdateDragAndMass();
    GetPhysicMaterial().bounceCombine = BounceCombine();
    UpdatePipe();
    // Asked after UpdatePipe: in the step in which LeavePipe fires the ball out, it no longer
    // counts as carried, so Hover does not wipe out the exit impulse.
    if (IsCarried()) {
        Hover();
    }
}

float BallController::GetCurrentStopVelocity() const {
    return BallRules::StopVelocity(*this, PlayerController::I->onIce);
}

bool BallController::IsAtSamePlace() const {
    return GeometryUtils::ComparePositionFast(object->WorldPosition(), lastFramePosition, GeometryUtils::EPSILON_BALL);
}

bool BallController::IsBeingPushed() const {
    // Contact alone is not a push; an obstacle that leaves the ball in place lets it come to rest.
    return touchingMovingObstacle && !IsAtSamePlace();
}

bool BallController::MayStop() const {
    const PlayerController& player = *PlayerController::I;
    const bool isBlown = player.inGeyser && player.currentGeyser && player.currentGeyser->blowing;
    return grounded && Speed() < GetCurrentStopVelocity() && !IsBeingPushed() && !isBlown && !player.inRiver &&
           !IsCarried();
}

void BallController::ClearRest() {
    // Raises nothing, so ResetFlags can clear the state silently; callers that wake the ball raise
    // ballStartedMoving themselves.
    idle = stopped = stoppedFrame1 = false;
}

void BallController::UpdateIdle() {
    if ((idle || stopped) && (Speed() > GetCurrentStopVelocity() || IsBeingPushed())) {
        ClearRest();
        ballStartedMoving.Raise();
    }
}

void BallController::UpdateStop() {
    if (!stopped && MayStop()) {
        // On a gentle slope the ball is frozen at once, or gravity would set it rolling again
        // before it could go idle. On level ground it stays dynamic until then.
        if (groundAngle > 0 && groundAngle < groundAngleStopThreshold) {
            rigidbody->SetKinematic(true);
        }
        Stop();
        stopped = true;
    }
    if (!stopped || idle || !grounded || !IsAtSamePlace()) {
        return;
    }
    // The first step that finds the ball in place only sets the flag; a later one makes it idle. A
    // step with movement in between does not clear the flag, only ClearRest does.
    if (std::exchange(stoppedFrame1, true)) {
        rigidbody->SetKinematic(true);
        Log::Info("Ball went IDLE");
        idle = true;
        ballWentIdle.Raise();
    }
}

void BallController::UpdateDragAndMass() {
    const PlayerController& player = *PlayerController::I;
    // A copy, so that leaving out the sand here does not change what the player is in. A ball that
    // jumps or has just been shot from sand is spared the sand's drag.
    BallSurfaces surfaces = player;
    surfaces.inSand = player.inSand && !player.jumpActive && !shotWithJump && !shotFromSand;
    BallRules::Resist(*rigidbody, *this, *this, surfaces, dragIceCurrent);
}

void BallController::LateUpdate() {
    if (!idle && noFrictionMovement && GameTime::I->scale > 0) {
        UpdateRotation();
    }
}

// Only the visible part turns, so that the hat and the effects stay upright.
void BallController::UpdateRotation() {
    const PlayerController& player = *PlayerController::I;
    Object& visible = *player.rendererGO;
    const Vec3 travel = Flat(rigidbody->velocity);
    // At a crawl or against an obstacle the velocity says little about the real path, so the turn
    // comes from the change of position.
    if (Speed() <= SLOWEST_ROLL || touchingMovingObstacle) {
        GeometryUtils::UpdateRotationBasedOnPositionChange(lastFramePosition, object->WorldPosition(), visible);
    } else if (glm::length(travel) > SLOWEST_ROLL) {
        // Distance over radius gives the angle in radians: speed 2 for 0.02 s at radius 0.1 is
        // 0.4, or about 23 degrees, of which a modifier of 0.5 shows half.
        const float degrees = glm::degrees(glm::length(travel) * GameTime::I->Delta() / ballRadius) * angleModifier;
        visible.SetWorldRotation(glm::normalize(AngleAxis(degrees, glm::cross(UP, travel)) * visible.WorldRotation()));
    }
    // With hardly any travel there is no direction to look in, so the hat keeps its last heading.
    if (std::max(std::abs(travel.x), std::abs(travel.z)) > SLOWEST_HAT_TURN) {
        player.hatParent->SetWorldRotation(LookRotation(travel));
    }
}

void BallController::Stop() {
    rigidbody->velocity = rigidbody->spin = rigidbody->force = Vec3(0);
}

void BallController::OutsideForceWillApply() {
    // Must come before the force is applied, since a kinematic body does not respond to forces.
    if (idle) {
        ClearRest();
        rigidbody->SetKinematic(false);
        ballStartedMoving.Raise();
    }
}

void BallController::SetBallPosition(Vec3 position, bool stopBall) {
    ResetFlags();
    rigidbody->SetKinematic(false);
    Place(position);
    if (stopBall) {
        Stop();
        // Set after ResetFlags, which would clear it. The ball skips MayStop but must still be
        // grounded and found in place twice to go idle.
        stopped = true;
    }
}

void BallController::ResetBall() {
    SetBallPosition(startPosition, false);
    Stop();
}

void BallController::ResetFlags() {
    CancelTravel();
    ClearRest();
    descending = touchingMovingObstacle = grounded = false;
}

void BallController::Place(Vec3 position) {
    object->SetWorldPosition(position);
    object->SkipInterpolation();
    // The remembered positions move along, or the jump would count as movement in IsAtSamePlace
    // and in the visible roll.
    lastFramePosition = position;
    preventTunneling->UpdatePreviousPosition();
}

void BallController::EntreredSand() {
    forcePenalty = sandForcePenalty;
    // A ball that drops into sand stops dead; one that rolls in keeps its speed and is left to the
    // drag.
    if (descending) {
        Stop();
    }
}

void BallController::LeftSand() {
    forcePenalty = 1;
}

void BallController::EnteredChemical() {
    forcePenalty = chemicalForcePenalty;
}

void BallController::LeftChemical() {
    forcePenalty = 1;
}

void BallController::SetSandForcePenalty(float factor) {
    sandForcePenalty = factor;
    // EntreredSand has already run for a ball lying in sand, so the new factor must be put in
    // force here.
    if (PlayerController::I->inSand) {
        forcePenalty = factor;
    }
}

void BallController::SetChemicalForcePenalty(float factor) {
    chemicalForcePenalty = factor;
    if (PlayerController::I->onChemical) {
        forcePenalty = factor;
    }
}

void BallController::EnteredIce() {
    if (!iceGrip.IsRunning()) {
        iceGrip = StartRoutine(GripIce());
        Log::Info("START ICE");
    }
}

void BallController::LeftIce() {
    if (iceGrip.IsRunning()) {
        iceGrip.Stop();
        Log::Info("STOP ICE");
    }
}

Routine BallController::GripIce() {
    while (true) {
        dragIceCurrent = BallRules::NextIceDrag(*this, dragIceCurrent, Speed());
        co_await NextFrame();
    }
}

void BallController::EnteredRiver() {
    riverRoll.Stop();
    riverRoll = StartRoutine(CalmRoll());
}

void BallController::LeftRiver() {
    riverRoll.Stop();
    angleModifier = 1;
}

Routine BallController::CalmRoll() {
    angleModifier = FIRST_RIVER_ROLL;
    while (angleModifier > LAST_RIVER_ROLL) {
        // From 0.5, it takes 83 frames at 0.97 each to fall below 0.04; the last value is then set
        // exactly. Only the shown roll slows, not the ball.
        angleModifier *= RIVER_ROLL_PER_FRAME;
        co_await NextFrame();
    }
    angleModifier = LAST_RIVER_ROLL;
}

void BallController::SpringJump() {
    rigidbody->AddImpulse(BallRules::SpringImpulse(*this, rigidbody->velocity));
}

void BallController::SpeedBoost() {
    rigidbody->AddImpulse(BallRules::BoostImpulse(*this, rigidbody->velocity));
}

}  // namespace vantorel
