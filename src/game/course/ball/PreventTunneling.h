#pragma once

#include "engine/physics/Body.h"

namespace vantorel {

/// Looks back along a fast ball's last step for a wall it went through, and for portals and gems it swept past.
class PreventTunneling final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;

    /// After the ball was moved by anything but its own speed.
    void UpdatePreviousPosition();
    void Activate();
    void Deactivate() { active = false; }

    Vec3 previousPosition{0};
    bool active = false;

private:
    void Create() override;
    void Start() override;
    void PhysicsStep() override;
    void OnCollisionBegan(const Collision& collision) override;
    void OnCollisionStayed(const Collision& collision) override;

    void NoteContact(const Collision& collision);
    void GuardPath(Vec3 movement);
    void SweepForPortals(Vec3 movement);
    void SweepForGems(Vec3 movement);
    void SendEntry(const Collider& trigger);

    LayerMask groundWallsLayerMask;

    /// Where gems are sought.
    LayerMask othersLayerMask;

    /// The share of its radius by which a ball that is put back reaches into the wall.
    float skinWidth = 0.1f;

    Ref<Body> myRigidbody;
    float minimumExtent = 0;

    /// Something solid turned the ball in the last step, so it did not come in a straight line.
    bool rebounded = false;
};

}  // namespace vantorel
