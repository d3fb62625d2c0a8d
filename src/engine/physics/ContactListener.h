#pragma once

#include "engine/core/Math.h"

namespace vantorel {

class Collider;

/// A touch between a moving sphere and something solid, as one of the two sees it.
struct Collision {
    Collider* other;
    Vec3 point;

    /// From the solid toward the sphere.
    Vec3 normal;

    /// How fast the two were closing in.
    float impactSpeed;
};

/// A component that derives from this hears the contacts of the colliders on its own object, after each physics step.
/// Both sides of a contact hear it. A contact also ends when one of the colliders is switched off, but not when the
/// sphere turns kinematic; nothing is heard of a collider that was destroyed.
class ContactListener {
public:
    virtual void OnTriggerEntered(Collider&) {}

    /// In every step of the overlap after the first.
    virtual void OnTriggerStayed(Collider&) {}
    virtual void OnTriggerLeft(Collider&) {}

    virtual void OnCollisionBegan(const Collision&) {}
    virtual void OnCollisionStayed(const Collision&) {}
    virtual void OnCollisionEnded(const Collision&) {}

protected:
    virtual ~ContactListener() = default;
};

}  // namespace vantorel
