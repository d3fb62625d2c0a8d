#include "engine/physics/SphereSolver.h"

#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

/// In radii. The centre must never cross a face between two looks.
constexpr float LONGEST_MOVE = 0.5f;
/// A sphere that is scaled to next to nothing slows down instead of taking endless moves.
constexpr float MOST_MOVES = 100;
constexpr int MOST_CONTACTS = 6;

/// Contacts shallower than this are rounding errors.
constexpr float SLOP = 2e-5f;

/// In units a second.
constexpr float TOP_SPEED = 100;
constexpr float RESTING_SPEED = 0.005f;
constexpr float SLOWEST_FLOOR_BOUNCE = 2;

/// The sine of 27 degrees. Met at a flatter angle, a floor bends the path like a ramp instead of throwing the sphere.
constexpr float FLATTEST_FLOOR_BOUNCE = 0.45f;

/// A solid sphere's moment of inertia, in mass x radius squared.
constexpr float INERTIA = 0.4f;

float Damped(float damping) {
    return std::max(0.0f, 1 - damping * STEP_SECONDS);
}

// Room for a busy step, made at once, so that the steps of a round do not allocate while the buffers grow.
constexpr std::size_t CANDIDATES_RESERVED = 64;
constexpr std::size_t FACES_RESERVED = 1024;
constexpr std::size_t COLLISIONS_RESERVED = 16;

}  // namespace

SphereSolver::SphereSolver() {
    candidates.reserve(CANDIDATES_RESERVED);
    faces.reserve(FACES_RESERVED);
    collisions.reserve(COLLISIONS_RESERVED);
}

std::span<const Collision> SphereSolver::Step(Vec3& inOutPosition, SphereMotion& inOutMotion,
                                              const SphereCollider& shape, Vec3 pull,
                                              std::span<Collider* const> colliders) {
    sphere = &shape;
    position = inOutPosition;
    motion = inOutMotion;
    radius = shape.WorldRadius();
    gravity = pull;
    collisions.clear();

    Accelerate();
    const float travel = glm::length(motion.velocity) * STEP_SECONDS;
    const float wantedMoves = travel > 0 ? std::ceil(travel / (radius * LONGEST_MOVE)) : 1;
    const int moves = static_cast<int>(std::clamp(wantedMoves, 1.0f, MOST_MOVES));
    Gather(colliders, travel + 2 * radius);
    for (int move = 0; move < moves; ++move) {
        // A blow from an obstacle may speed the sphere up, but only the next step is measured for that.
        const Vec3 stride = motion.velocity * (STEP_SECONDS / static_cast<float>(moves));
        position = MoveTowards(position, position + stride, radius * LONGEST_MOVE);
        SettleOnStatics();
        YieldToObstacle();
    }
    if (!collisions.empty() && glm::length(motion.velocity) < RESTING_SPEED) {
        motion.velocity = Vec3(0);
    }

    inOutPosition = position;
    inOutMotion = motion;
    return collisions;
}

void SphereSolver::Accelerate() {
    motion.velocity += (gravity + std::exchange(motion.force, Vec3(0)) / motion.mass) * STEP_SECONDS;
    motion.velocity = MoveTowards(Vec3(0), motion.velocity * Damped(motion.damping), TOP_SPEED);
    motion.spin *= Damped(motion.spinDamping);
}

void SphereSolver::Gather(std::span<Collider* const> colliders, float reach) {
    candidates.clear();
    faces.clear();
    const Bounds within{position - reach, position + reach};
    for (Collider* collider : colliders) {
        if (!collider->isTrigger && collider->WorldBounds().Overlaps(within) && sphere->Meets(*collider)) {
            const std::size_t firstFace = faces.size();
            const bool hasFaces = collider->GatherFaces(position, reach, faces);
            candidates.push_back({collider, hasFaces, firstFace, faces.size()});
        }
    }
}

SphereSolver::Contact SphereSolver::DeepestContact(bool ofMoving) const {
    Contact deepest{nullptr, {radius - SLOP, UP}};
    for (const Candidate& candidate : candidates) {
        if (candidate.collider->moving != ofMoving) {
            continue;
        }
        const auto consider = [&](const Nearest& nearest) {
            if (nearest.distance < deepest.nearest.distance) {
                deepest = {candidate.collider, nearest};
            }
        };
        if (!candidate.hasFaces) {
            consider(candidate.collider->NearestTo(position));
        }
        for (std::size_t face = candidate.firstFace; face < candidate.endFace; ++face) {
            if (faces[face].DistanceToPlane(position) < deepest.nearest.distance) {
                consider(faces[face].NearestTo(position));
            }
        }
    }
    return deepest;
}

void SphereSolver::SettleOnStatics() {
    for (int settled = 0; settled < MOST_CONTACTS; ++settled) {
        const Contact contact = DeepestContact(false);
        if (!contact.collider) {
            return;
        }
        position += contact.nearest.normal * (radius - contact.nearest.distance);
        Respond(contact);
    }
}

// The push is short and the statics have the last word, so an obstacle can sweep over a cornered sphere but never press
// it through a wall.
void SphereSolver::YieldToObstacle() {
    const Contact contact = DeepestContact(true);
    if (contact.collider) {
        position += contact.nearest.normal * std::min(radius - contact.nearest.distance, radius * LONGEST_MOVE);
        Respond(contact);
        SettleOnStatics();
    }
}

void SphereSolver::Respond(const Contact& contact) {
    const Vec3 normal = contact.nearest.normal;
    const Vec3 point = position - normal * radius;
    const Vec3 surfaceVelocity = contact.collider->VelocityAt(point);
    const float surfaceSpeed = glm::dot(surfaceVelocity, normal);
    const float ownSpeed = glm::dot(motion.velocity, normal);
    const float approach = surfaceSpeed - ownSpeed;
    if (std::ranges::count(collisions, contact.collider, &Collision::other) == 0) {
        collisions.push_back({contact.collider, point, normal, std::max(approach, 0.0f)});
    }
    if (approach <= 0) {
        return;
    }
    const float bounciness = Bounciness(contact, approach);
    float leavingSpeed = surfaceSpeed + bounciness * approach;
    if (surfaceSpeed > 0) {
        // Blows do not add up, or a sphere rattling between an obstacle and a wall would leave like a bullet.
        leavingSpeed = std::min(leavingSpeed, std::max(-ownSpeed, surfaceSpeed * (1 + bounciness)));
    }
    motion.velocity += normal * (leavingSpeed - ownSpeed);
    ApplyFriction(contact, surfaceVelocity, leavingSpeed - ownSpeed);
}

float SphereSolver::Bounciness(const Contact& contact, float approach) const {
    const Vec3 normal = contact.nearest.normal;
    // What gravity adds in a step or two is resting weight, not a blow. On an upright wall that is nothing.
    const float weight = -2 * STEP_SECONDS * glm::dot(gravity, normal);
    const float floorThreshold = std::max(SLOWEST_FLOOR_BOUNCE, FLATTEST_FLOOR_BOUNCE * glm::length(motion.velocity));
    const float threshold = normal.y > FLOOR_UPRIGHTNESS ? std::max(floorThreshold, weight) : weight;
    return approach > threshold ? sphere->material.BouncinessWith(contact.collider->material) : 0;
}

void SphereSolver::ApplyFriction(const Contact& contact, Vec3 surfaceVelocity, float normalChange) {
    const float friction = sphere->material.FrictionWith(contact.collider->material);
    if (friction == 0) {
        return;
    }
    const Vec3 normal = contact.nearest.normal;
    const Vec3 arm = -normal * radius;
    const Vec3 relative = motion.velocity + glm::cross(motion.spin, arm) - surfaceVelocity;
    const Vec3 slip = relative - normal * glm::dot(relative, normal);
    const Vec3 change = MoveTowards(Vec3(0), -slip * (INERTIA / (1 + INERTIA)), friction * normalChange);
    motion.velocity += change;
    motion.spin += glm::cross(arm, change) / (INERTIA * radius * radius);
}

}  // namespace vantorel
