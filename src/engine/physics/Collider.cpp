/*
 * Keeps a collider's pose and bounds in step with its object and finds the components that hear
 * its contacts. Switching on prepares both before Physics gets the collider. Follow keeps the pose
 * before the current one, and VelocityAt derives surface speed from the two.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {

void Collider::Describe(Fields& fields) {
    fields.Add("isTrigger", isTrigger);
    fields.Add("moving", moving);
    fields.Add("meets", meets);
    material.Describe(fields);
}

bool Collider::Meets(const Collider& other) const {
    // Both sides must agree, so one mask alone can rule a pair out.
    return meets.Contains(other.object->layer) && other.meets.Contains(object->layer);
}

void Collider::Refresh() {
    Follow();
    // Follow leaves the old place here; overwriting it keeps a relocation from counting as
    // velocity.
    previousPose = pose;
}

Vec3 Collider::VelocityAt(Vec3 point) const {
    // Finds where the same spot of the shape was one pose earlier, so turning and scaling count as
    // well as shifting.
    return moving ? (point - previousPose.Apply(pose.Unapply(point))) / STEP_SECONDS : Vec3(0);
}

std::optional<Crossing> Collider::Cross(Vec3 origin, Vec3 direction, float length) const {
    // Strides along the ray by the distance to the surface, which no stride can overshoot.
    constexpr int MOST_STRIDES = 64;
    constexpr float CLOSE_ENOUGH = 1e-4f;
    float travelled = 0;
    for (int stride = 0; stride < MOST_STRIDES && travelled <= length; ++stride) {
        const Nearest nearest = NearestTo(origin + direction * travelled);
        if (nearest.distance < CLOSE_ENOUGH) {
            // Being this close before the first stride means the ray starts on or inside the
            // shape.
            return stride == 0 ? std::nullopt : std::optional(Crossing{travelled, nearest.normal});
        }
        travelled += nearest.distance;
    }
    return std::nullopt;
}

void Collider::SwitchedOn() {
    // Now rather than at the first contact, which comes in the middle of a round.
    FindListeners();
    Refresh();
    Physics::I->Add(*this);
}

void Collider::SwitchedOff() {
    Physics::I->Remove(*this);
}

void Collider::FindListeners() {
    // The count carries over between calls, so only components added at the end of the list are
    // examined.
    for (const auto& all = object->Components(); componentsSearched < all.size(); ++componentsSearched) {
        if (auto* listener = dynamic_cast<ContactListener*>(all[componentsSearched].get())) {
            listeners.emplace_back(all[componentsSearched].get(), listener);
        }
    }
}

void Collider::Follow() {
    previousPose = std::exchange(pose, object->WorldPose());
    bounds = LocalBounds().Transformed(pose);
}

}  // namespace vantorel
