/*
 * Runs a step whenever Simulate fires and turns what it finds into began, stayed and ended calls.
 * A step swaps the two pair lists, lets moving colliders follow, moves the bodies through the
 * solver, gathers trigger overlaps at their new places, and only then tells listeners, by
 * comparing both lists. Rays and the solver see `colliders` alone, so the spheres in `carried`
 * stop neither rays nor each other.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/World.h"

namespace vantorel {
namespace {

/// Stands for an endless ray; much longer and a hit's distance loses its precision.
constexpr float LONGEST_RAY = 2000;

// By Phase.
constexpr std::array TRIGGER_CALLS = {&ContactListener::OnTriggerEntered, &ContactListener::OnTriggerStayed,
                                      &ContactListener::OnTriggerLeft};
// Tell indexes both arrays with the number of the Phase, so their order must follow the enum:
// Ended is 2 and picks the third entry.
constexpr std::array COLLISION_CALLS = {&ContactListener::OnCollisionBegan, &ContactListener::OnCollisionStayed,
                                        &ContactListener::OnCollisionEnded};

// Room for the touches and overlaps of a busy step, made at once, so that the steps of a round do not allocate while
// the buffers grow.
constexpr std::size_t PAIRS_RESERVED = 64;

}  // namespace

// Step swaps the two pair lists, so both need the room.
Physics::Physics() : Service(this) {
    pairs.reserve(PAIRS_RESERVED);
    previousPairs.reserve(PAIRS_RESERVED);
    foundTriggers.reserve(PAIRS_RESERVED);
    World::I->Simulate.Subscribe(this, &Physics::Step);
}

template <class Visit>
void Physics::ForEachHit(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers,
                         Visit visit) const {
    direction = Normalized(direction);
    // An infinite length times a zero component of the direction would be NaN and spoil the bounds
    // below.
    length = std::min(length, LONGEST_RAY);
    const Vec3 end = origin + direction * length;
    const Bounds along{glm::min(origin, end), glm::max(origin, end)};
    for (Collider* collider : colliders) {
        if (!collider->bounds.Overlaps(along) || !layers.Contains(collider->GetObject().layer) ||
            (collider->isTrigger && triggers == Triggers::Ignore)) {
            continue;
        }
        if (const std::optional<Crossing> crossing = collider->Cross(origin, direction, length)) {
            visit(RayHit{collider, origin + direction * crossing->distance, crossing->normal, crossing->distance});
        }
    }
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                       Triggers triggers) const {
    std::optional<RayHit> nearest;
    ForEachHit(origin, direction, length, layers, triggers, [&nearest](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    });
    return nearest;
}

// Hits come in the order of `colliders`, not by distance, so a full buffer may have dropped the
// nearest one.
std::span<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                      std::span<RayHit> buffer) const {
    std::size_t count = 0;
    ForEachHit(origin, direction, length, layers, Triggers::Include, [&](const RayHit& hit) {
        if (count < buffer.size()) {
            buffer[count++] = hit;
        }
    });
    return buffer.first(count);
}

// Shares the solver and its result buffer with Move, so the result lasts only until the next
// rehearsal or moved body.
std::span<const Collision> Physics::Rehearse(Vec3& position, SphereMotion& motion, const SphereCollider& sphere) {
    return solver.Step(position, motion, sphere, gravity, colliders);
}

std::span<Collider* const> Physics::TriggersAt(Vec3 position, const SphereCollider& sphere) {
    foundTriggers.clear();
    const float radius = sphere.WorldRadius();
    const Bounds around{position - radius, position + radius};
    for (Collider* collider : colliders) {
        // The cheap test of the bounds comes first. The last one is strict: with a radius of 0.5,
        // a trigger exactly 0.5 away is not overlapped.
        if (collider->isTrigger && collider->bounds.Overlaps(around) && sphere.Meets(*collider) &&
            collider->NearestTo(position).distance < radius) {
            foundTriggers.push_back(collider);
        }
    }
    return foundTriggers;
}

// Leaves out `collision`, whose point and normal change while a sphere rolls; comparing it would
// end and begin the same touch in every step.
bool Physics::Pair::operator==(const Pair& pair) const {
    return other == pair.other && sphere == pair.sphere && isOverlap == pair.isOverlap;
}

// `other` is tested first because Report empties it in pairs that never began.
bool Physics::Pair::IsOn() const {
    return other && other->IsOn() && sphere->IsOn();
}

// The parents are searched only here, so a sphere stays in its list until it is removed, even if
// its object gets another parent.
void Physics::Add(Collider& collider) {
    auto* sphere = dynamic_cast<SphereCollider*>(&collider);
    if (sphere && collider.GetObject().GetInParents<Body>()) {
        carried.push_back(sphere);
    } else {
        colliders.push_back(&collider);
    }
}

void Physics::Remove(Collider& collider) {
    std::erase(carried, &collider);
    std::erase(colliders, &collider);
}

void Physics::Step() {
    std::swap(pairs, previousPairs);
    pairs.clear();
    for (Collider* collider : colliders) {
        if (collider->moving) {
            collider->Follow();
        }
    }
    for (Body* body : bodies) {
        Move(*body);
    }
    FindOverlaps();
    Report();
}

void Physics::Move(Body& body) {
    SphereCollider& sphere = body.Sphere();
    if (body.kinematic) {
        body.velocity = body.spin = body.force = Vec3(0);
        // The solver does not run for a kinematic body, so its touches are carried over, or Report
        // would end them. Overlaps are left out because FindOverlaps finds them afresh and they
        // would be listed twice.
        std::ranges::copy_if(previousPairs, std::back_inserter(pairs), [&sphere](const Pair& pair) {
            return !pair.isOverlap && pair.sphere == &sphere && pair.IsOn();
        });
        return;
    }
    Object& object = body.GetObject();
    Vec3 position = object.WorldPosition();
    // A body whose sphere is off still falls and flies, but meets nothing.
    const auto solids = sphere.IsOn() ? std::span(colliders) : std::span<Collider*>();
    for (const Collision& collision : solver.Step(position, body, sphere, gravity, solids)) {
        pairs.push_back({&sphere, collision.other, false, collision});
    }
    object.SetWorldPosition(position);
    if (body.spin != Vec3(0)) {
        // The spin's direction is the axis and its length the radians a second: a length of pi
        // turns the object by 180 degrees times STEP_SECONDS. A zero spin has no axis and is
        // skipped.
        const float degrees = glm::degrees(glm::length(body.spin)) * STEP_SECONDS;
        object.SetWorldRotation(AngleAxis(degrees, body.spin) * object.WorldRotation());
    }
}

void Physics::FindOverlaps() {
    for (SphereCollider* sphere : carried) {
        // WorldCenter and WorldRadius read this stored pose, so it must be renewed after the moves
        // and before the search.
        sphere->pose = sphere->GetObject().WorldPose();
        for (Collider* trigger : TriggersAt(sphere->WorldCenter(), *sphere)) {
            pairs.push_back({sphere, trigger, true, {}});
        }
    }
}

// Endings come first, so that a sphere passing from one volume into the next has left the one before it enters the
// other.
void Physics::Report() {
    // An end is told even when one side is switched off by now; Tell drops it only if a reference
    // is empty.
    for (const Pair& pair : previousPairs) {
        if (std::ranges::find(pairs, pair) == pairs.end()) {
            Tell(pair, Phase::Ended);
        }
    }
    for (Pair& pair : pairs) {
        const bool isNew = std::ranges::find(previousPairs, pair) == previousPairs.end();
        // A lasting pair with one side off hears nothing now, but stays listed, so that the first
        // step that no longer finds it tells its end.
        if (pair.IsOn()) {
            Tell(pair, isNew ? Phase::Began : Phase::Stayed);
        } else if (isNew) {
            // An earlier listener switched one side off: what never began must not end either.
            pair.other = nullptr;
        }
    }
}

// Each side hears of the other, the sphere last. The normal is not turned round: for both
// listeners it points from the solid towards the sphere.
void Physics::Tell(const Pair& pair, Phase phase) {
    if (!pair.sphere || !pair.other) {
        return;
    }
    const auto tell = [&pair, call = static_cast<std::size_t>(phase)](Collider& listener, Collider& other) {
        Collision collision = pair.collision;
        collision.other = &other;
        if (pair.isOverlap) {
            listener.Tell(TRIGGER_CALLS[call], other);
        } else {
            listener.Tell(COLLISION_CALLS[call], collision);
        }
    };
    tell(*pair.other, *pair.sphere);
    tell(*pair.sphere, *pair.other);
}

}  // namespace vantorel
