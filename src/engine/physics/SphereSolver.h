#pragma once

#include <span>

#include "engine/physics/Shapes.h"
#include "engine/physics/SphereMotion.h"

namespace vantorel {

/// A surface is a floor when its normal's y is above this.
inline constexpr float FLOOR_UPRIGHTNESS = 0.7f;

/// Moves one sphere through one step among solid colliders.
///
/// It advances by half a radius at a time and always settles the deepest contact first. On a tiled floor or wall that
/// is a face, after which the seams beside it are out of reach, so they never deflect the sphere.
class SphereSolver {
public:
    SphereSolver();

    /// `sphere` lends its radius, material and layers. Gives the first touch of each collider, valid until the next
    /// call.
    std::span<const Collision> Step(Vec3& position, SphereMotion& motion, const SphereCollider& sphere, Vec3 gravity,
                                    std::span<Collider* const> colliders);

private:
    /// A collider within reach of this step, and its share of `faces` if it has any.
    struct Candidate {
        Collider* collider;
        bool hasFaces;
        std::size_t firstFace;
        std::size_t endFace;
    };

    struct Contact {
        Collider* collider = nullptr;
        Nearest nearest;
    };

    void Accelerate();
    void Gather(std::span<Collider* const> colliders, float reach);
    Contact DeepestContact(bool ofMoving) const;
    void SettleOnStatics();
    void YieldToObstacle();
    void Respond(const Contact& contact);
    float Bounciness(const Contact& contact, float approach) const;
    void ApplyFriction(const Contact& contact, Vec3 surfaceVelocity, float normalChange);

    const SphereCollider* sphere = nullptr;
    Vec3 position{0};
    SphereMotion motion;
    float radius = 0;
    Vec3 gravity{0};
    std::vector<Candidate> candidates;
    std::vector<Face> faces;
    std::vector<Collision> collisions;
};

}  // namespace vantorel
