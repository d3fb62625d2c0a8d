/*
 * Makes up for a ball that moves further in one physics step than its own radius. PhysicsStep
 * compares the position with that of the step before, pulls the ball back from a wall in between,
 * and sends the entries of gems and portals on the way. The contact callbacks set rebounded, which
 * holds off the wall check when the path was bent. An outside move must be followed by
 * UpdatePreviousPosition, or it counts as travel.
 */
#include "game/course/ball/PreventTunneling.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereSolver.h"
#include "engine/scene/Fields.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

constexpr float GEM_REACH = 0.207f;

/// Rolling contact is with a floor, and no harder than this many units a second.
constexpr float ROLLING_IMPACT = 1.5f;

using Hits = std::array<RayHit, 10>;

}  // namespace

REGISTER_COMPONENT(PreventTunneling);

void PreventTunneling::Describe(Fields& fields) {
    fields.Add("groundWallsLayerMask", groundWallsLayerMask);
    fields.Add("othersLayerMask", othersLayerMask);
    fields.Add("skinWidth", skinWidth);
}

void PreventTunneling::Create() {
    myRigidbody = object->Get<Body>();
    // Uses the x scale alone, so the ball must be scaled evenly.
    minimumExtent = object->Get<SphereCollider>()->radius * object->scale.x;
}

void PreventTunneling::Start() {
    Activate();
}

void PreventTunneling::UpdatePreviousPosition() {
    previousPosition = object->WorldPosition();
}

void PreventTunneling::Activate() {
    // Without this, the first step would measure the whole way covered while inactive.
    UpdatePreviousPosition();
    active = true;
}

void PreventTunneling::PhysicsStep() {
    const bool cameStraight = !std::exchange(rebounded, false);
    if (!active) {
        return;
    }
    // Worked out anew for each use, because GuardPath may have pulled the ball back; the sweeps
    // then cover only the way to where it was put.
    const auto movement = [this] { return object->WorldPosition() - previousPosition; };
    if (glm::length(movement()) > minimumExtent) {
        if (cameStraight) {
            GuardPath(movement());
        }
        SweepForGems(movement());
        SweepForPortals(movement());
    }
    UpdatePreviousPosition();
}

void PreventTunneling::OnCollisionBegan(const Collision& collision) {
    NoteContact(collision);
}

void PreventTunneling::OnCollisionStayed(const Collision& collision) {
    NoteContact(collision);
}

void PreventTunneling::NoteContact(const Collision& collision) {
    // One hard or steep contact is enough, and a soft floor contact later in the step can't undo
    // it.
    rebounded = rebounded || collision.normal.y < FLOOR_UPRIGHTNESS || collision.impactSpeed > ROLLING_IMPACT;
}

void PreventTunneling::GuardPath(Vec3 movement) {
    const auto hit = Physics::I->Raycast(previousPosition, movement, glm::length(movement), groundWallsLayerMask);
    // An obstacle may have swung across the path behind the ball.
    if (hit && !hit->collider->moving) {
        // With a radius of 0.2 and a skinWidth of 0.1, the centre ends 0.18 before the hit point.
        // Only the position changes here, not the velocity.
        object->SetWorldPosition(hit->point - Normalized(movement) * minimumExtent * (1 - skinWidth));
    }
}

void PreventTunneling::SweepForPortals(Vec3 movement) {
    Hits buffer;
    for (const RayHit& hit : Physics::I->RaycastAll(previousPosition, movement, glm::length(movement), {}, buffer)) {
        if (hit.collider->HasTag(Constants::TELEPORT_A_TAG) || hit.collider->HasTag(Constants::TELEPORT_B_TAG)) {
            SendEntry(*hit.collider);
        }
    }
}

void PreventTunneling::SweepForGems(Vec3 movement) {
    const float length = glm::length(movement);
    const Vec3 side = Normalized(Vec3(-movement.z, movement.y, movement.x)) * GEM_REACH;
    Hits buffer;
    // The two rays start 0.414 apart, and a gem crossed by both gets two entries.
    for (const Vec3& origin : {previousPosition + side, previousPosition - side}) {
        for (const RayHit& hit : Physics::I->RaycastAll(origin, movement, length, othersLayerMask, buffer)) {
            if (hit.collider->HasTag(Constants::GEM_PICKUP)) {
                SendEntry(*hit.collider);
            }
        }
    }
}

void PreventTunneling::SendEntry(const Collider& trigger) {
    for (const auto& component : trigger.GetObject().Components()) {
        if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
            listener->OnTriggerEntered(myRigidbody->Sphere());
        }
    }
}

}  // namespace vantorel
