#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Body.h"
#include "game/course/ball/BallRules.h"

namespace vantorel {

class ClubController;
class Pipe;
class PreventTunneling;

/// The player's rolling ball: takes the shot, feels each surface, rides pipes and portals, and knows when it rests.
class BallController final : public Component, public ContactListener, public BallTuning, public BallFooting {
public:
    void Describe(Fields& fields) override;

    /// Sends the ball away from `aimPoint`; `strength` is from 1 to 100. False when a lesson forbids the shot.
    bool Shoot(int strength, bool overpower, Vec3 aimPoint);
    void TestShoot();

    void UpdateFriction(bool withoutFriction);
    void Stop();

    /// Wakes an idle ball.
    void OutsideForceWillApply();

    /// Calls off a journey through a pipe or a portal, as each of the three below does. Listeners hear that it is over.
    void CancelTravel();
    void SetBallPosition(Vec3 position, bool stopBall);
    void ResetBall();
    void ResetFlags();

    void EntreredSand();
    void LeftSand();
    void EnteredChemical();
    void LeftChemical();
    void EnteredIce();
    void LeftIce();
    void EnteredRiver();
    void LeftRiver();
    void EnteredTeleport(Vec3 destination, bool invertVelocity, float delay);
    void SpringJump();
    void SpeedBoost();

    bool IsKinematic() const { return rigidbody->IsKinematic(); }
    float GetCurrentStopVelocity() const;
    Vec3 GetRigidBodyVelocity() const { return rigidbody->velocity; }
    Body& GetRigidbody() const { return *rigidbody; }
    PhysicsMaterial& GetPhysicMaterial() const { return rigidbody->Sphere().material; }

    void SetDragSand(float drag) { dragSand = angularDragSand = drag; }
    void SetDragChemical(float drag) { dragChemical = angularDragChemical = drag; }
    void SetDragWater(float drag) { dragWater = angularDragWater = drag; }
    void SetDragIce(float drag) { dragIce = dragIceCurrent = drag; }
    void SetSandForcePenalty(float factor);
    void SetChemicalForcePenalty(float factor);

    /// The strength, and whether the overpower bonus was applied.
    Event<int, bool> shootBall;
    Event<> ballWentIdle;
    Event<> ballStartedMoving;
    Event<> teleported;

    // The first two are raised in every step: on the way to a pipe's first node, and from there on.
    Event<> ballEnteringPipe;
    Event<> ballEnteredPipe;
    Event<> ballLeftPipe;

    LayerMask raycastMask;
    float testShotForce = 100;

    Vec3 startPosition{0};
    float ballRadius = 0;
    float dragIceCurrent = 0;

    /// The share of a shot's force that the surface leaves.
    float forcePenalty = 1;

    /// Has no velocity, but has yet to prove that it lies still.
    bool stopped = false;

    /// At rest, kinematic and ready for a shot.
    bool idle = false;
    bool inPipe = false;
    bool travelingInTeleport = false;
    bool touchingMovingObstacle = false;

private:
    void Create() override;
    void Start() override;
    void PhysicsStep() override;
    void LateUpdate() override;

    void OnCollisionBegan(const Collision& collision) override;
    void OnCollisionStayed(const Collision& collision) override;
    void OnCollisionEnded(const Collision& collision) override;
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerStayed(Collider& other) override;

    float Speed() const { return glm::length(rigidbody->velocity); }
    bool IsAtSamePlace() const;
    bool IsBeingPushed() const;
    bool MayStop() const;
    void ClearRest();
    void UpdateIdle();
    void UpdateStop();
    void UpdateDragAndMass();
    void UpdateRotation();
    void Place(Vec3 position);
    Routine GripIce();
    Routine CalmRoll();

    Vec3 ApplyAccuracyPenalty(int strength, bool overpower, Vec3 direction) const;
    Routine ClearAfterFrames(bool BallController::*flag, int frames);

    /// By a pipe or a portal.
    bool IsCarried() const;
    void Hover();

    /// Whether the ball can be seen and touched. Its visible part is its first child.
    void SetPresent(bool isPresent);
    void EnterPipe(Pipe* pipe);
    void UpdatePipe();
    void ApproachPipe();
    void RidePipe();

    /// Moves on by a step; true at the leg's end.
    bool FollowPipeLeg(Vec3 from, Vec3 to, float seconds);
    void LeavePipe();
    void EndPipeTravel();
    Routine Teleport(Vec3 destination, bool invertVelocity, float delay);
    void EndTeleport();

    Ref<Body> rigidbody;
    Ref<ClubController> clubController;
    Ref<PreventTunneling> preventTunneling;

    bool stoppedFrame1 = false;

    // While either is set, sand does not hold the ball back.
    bool shotWithJump = false;
    bool shotFromSand = false;

    /// The share of its true roll that the ball shows in a river.
    float angleModifier = 1;
    RoutineHandle riverRoll;
    RoutineHandle iceGrip;
    RoutineHandle teleport;

    Ref<Pipe> currentPipe;
    Vec3 startBallPipePos{0};
    float timeInPipe = 0;
    std::size_t pipeIndex = 0;

    /// The first node has been reached.
    bool initialPipeTravel = false;

    /// False from entering a pipe until the exit has been performed.
    bool pipeTravelFlag = true;
};

}  // namespace vantorel
