/*
 * Carries the ball through pipes and portals. A pipe ride advances by one physics step at a time
 * through UpdatePipe: to the mouth, along the nodes, then out with an impulse. A portal is a
 * routine that waits, moves the ball and gives back its velocity. Only one journey runs at a time,
 * and PhysicsStep calls Hover for as long as it lasts.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/BallController.h"
#include "game/course/ball/PreventTunneling.h"
#include "game/course/elements/Pipe.h"

namespace vantorel {

bool BallController::IsCarried() const {
    // `inPipe` would not do here, as it turns false a step before LeavePipe ends the ride.
    return travelingInTeleport || !pipeTravelFlag;
}

// Without its collider the ball would fall; and made kinematic it would not notice leaving sand.
void BallController::Hover() {
    // Stop also clears the gathered force, so it has to come before the force that cancels
    // gravity.
    Stop();
    rigidbody->AddForce(-Physics::I->gravity * rigidbody->mass);
}

void BallController::SetPresent(bool isPresent) {
    rigidbody->Sphere().SetEnabled(isPresent);
    object->Child(0).SetActive(isPresent);
}

void BallController::CancelTravel() {
    if (!pipeTravelFlag) {
        EndPipeTravel();
    }
    if (travelingInTeleport) {
        // The routine must end first, or it would later still move the ball to its destination.
        teleport.Stop();
        EndTeleport();
    }
}

void BallController::EnterPipe(Pipe* pipe) {
    if (!pipe || pipe->pipeNodes.empty() || IsCarried()) {
        return;
    }
    currentPipe = pipe;
    startBallPipePos = object->WorldPosition();
    timeInPipe = 0;
    pipeIndex = 0;
    inPipe = true;
    initialPipeTravel = pipeTravelFlag = false;
    preventTunneling->Deactivate();
}

void BallController::UpdatePipe() {
    if (pipeTravelFlag) {
        return;
    }
    // Without its pipe the ride ends where the ball is, with no exit impulse.
    if (!currentPipe) {
        EndPipeTravel();
    } else if (!inPipe) {
        LeavePipe();
    } else if (!initialPipeTravel) {
        ApproachPipe();
    } else {
        RidePipe();
    }
}

void BallController::ApproachPipe() {
    ballEnteringPipe.Raise();
    const Vec3 mouth = currentPipe->pipeNodes.front()->WorldPosition();
    const float seconds = glm::distance(startBallPipePos, mouth) / currentPipe->movementSpeed;
    initialPipeTravel = FollowPipeLeg(startBallPipePos, mouth, seconds);
}

void BallController::RidePipe() {
    ballEnteredPipe.Raise();
    SetPresent(false);
    const auto& nodes = currentPipe->pipeNodes;
    const auto& times = currentPipe->calculatedTimes;
    // There is one time per leg and one more node than legs. With three nodes the index runs 0, 1,
    // 2; at 2 the ride is over and the next step calls LeavePipe.
    if (pipeIndex < times.size() &&
        FollowPipeLeg(nodes[pipeIndex]->WorldPosition(), nodes[pipeIndex + 1]->WorldPosition(), times[pipeIndex])) {
        ++pipeIndex;
    }
    inPipe = pipeIndex < times.size();
}

bool BallController::FollowPipeLeg(Vec3 from, Vec3 to, float seconds) {
    timeInPipe += STEP_SECONDS;
    // A leg of no length ends here at once, so there is no division by zero.
    if (timeInPipe < seconds) {
        object->SetWorldPosition(Lerp(from, to, timeInPipe / seconds));
        return false;
    }
    object->SetWorldPosition(to);
    timeInPipe = 0;
    return true;
}

void BallController::LeavePipe() {
    const Object& exit = *currentPipe->pipeNodes.back();
    Place(exit.WorldPosition());
    Stop();
    rigidbody->AddImpulse(Normalized(exit.Forward()) * BallRules::PIPE_EXIT_IMPULSE);
    EndPipeTravel();
}

void BallController::EndPipeTravel() {
    inPipe = false;
    pipeTravelFlag = true;
    SetPresent(true);
    preventTunneling->Activate();
    ballLeftPipe.Raise();
}

void BallController::EnteredTeleport(Vec3 destination, bool invertVelocity, float delay) {
    if (!IsCarried()) {
        teleport = StartRoutine(Teleport(destination, invertVelocity, delay));
    }
}

Routine BallController::Teleport(Vec3 destination, bool invertVelocity, float delay) {
    // Kept before Hover sets the velocity to zero.
    const Vec3 velocity = invertVelocity ? -rigidbody->velocity : rigidbody->velocity;
    travelingInTeleport = true;
    SetPresent(false);
    preventTunneling->Deactivate();
    Hover();
    co_await Seconds(delay);

    Place(destination);
    co_await NextFrame();
    co_await NextFrame();
    // Set just before EndTeleport with no wait between them, since a physics step with the flag
    // still up would stop the ball again.
    rigidbody->velocity = velocity;
    EndTeleport();
}

void BallController::EndTeleport() {
    travelingInTeleport = false;
    SetPresent(true);
    preventTunneling->Activate();
    teleported.Raise();
}

}  // namespace vantorel
