#pragma once

#include "engine/core/Service.h"
#include "engine/physics/Body.h"
#include "engine/physics/SphereSolver.h"

namespace vantorel {

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

enum class Triggers { Ignore, Include };

/// Moves the bodies in each physics step, reports their contacts and answers rays. A steady step allocates nothing.
class Physics final : public Service<Physics>, public Tracked {
public:
    Physics();

    /// The nearest hit. `direction` need not have length 1, and `length` may be infinite.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = {},
                                  Triggers triggers = Triggers::Ignore) const;

    /// A hit of every collider on the ray, triggers included, in no order and as many as fit in `buffer`.
    std::span<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                 std::span<RayHit> buffer) const;

    /// Tries a step out: moves a sphere like `sphere` as the simulation would, changing nothing and telling nobody.
    std::span<const Collision> Rehearse(Vec3& position, SphereMotion& motion, const SphereCollider& sphere);

    /// The triggers that `sphere` would overlap at `position`, valid until the next call.
    std::span<Collider* const> TriggersAt(Vec3 position, const SphereCollider& sphere);

    Vec3 gravity{0, -30, 0};

private:
    friend class Body;
    friend class Collider;

    /// An overlap with a trigger or a touch of a solid, which lasts from step to step.
    struct Pair {
        Ref<SphereCollider> sphere;
        Ref<Collider> other;
        bool isOverlap;
        Collision collision;

        bool operator==(const Pair& pair) const;
        bool IsOn() const;
    };

    enum class Phase { Began, Stayed, Ended };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    template <class Visit>
    void ForEachHit(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers, Visit visit) const;

    void Step();
    void Move(Body& body);
    void FindOverlaps();
    void Report();
    static void Tell(const Pair& pair, Phase phase);

    std::vector<Body*> bodies;

    /// The spheres on and below bodies, and all other colliders.
    std::vector<SphereCollider*> carried;
    std::vector<Collider*> colliders;

    SphereSolver solver;
    std::vector<Collider*> foundTriggers;
    std::vector<Pair> pairs;
    std::vector<Pair> previousPairs;
};

}  // namespace vantorel
