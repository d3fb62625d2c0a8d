/*
 * Works out rectangles and poses from the parent chain on each call, with nothing cached, so a
 * change to a parent shows at once in what lies below. The setters invert the getters, and
 * therefore rely on the current parent, anchors and pivot. Drawn poses follow the same chain, but
 * take back part of the last physics step.
 */
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace vantorel {

// Under a parent 800 wide, anchors at 0.25 and 0.75 with a size of -20 give 400 - 20 = 380. Equal
// anchors leave the size alone and spare the walk upward.
Vec2 Object::RectSize() const {
    return parent && anchorMin != anchorMax ? parent->RectSize() * (anchorMax - anchorMin) + size : size;
}

void Object::SetRectSize(Vec2 value) {
    size = parent ? value - parent->RectSize() * (anchorMax - anchorMin) : value;
}

Rect Object::LocalRect() const {
    const Vec2 rectSize = RectSize();
    return {-pivot * rectSize, (1.0f - pivot) * rectSize};
}

Vec2 Object::AnchorPoint() const {
    // Measured from the parent's pivot: with a parent 800 wide, anchors at 0.25 and 0.75, own
    // pivot 1 and parent pivot 0.5, the share is 0.25 + 0.5 - 0.5 and the result 200.
    return parent ? parent->RectSize() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2(0);
}

Vec3 Object::LocalPosition() const {
    return position + Vec3(AnchorPoint(), 0);
}

void Object::SetLocalPosition(Vec3 value) {
    position = value - Vec3(AnchorPoint(), 0);
}

Pose Object::WorldPose() const {
    return parent ? parent->WorldPose() * LocalPose() : LocalPose();
}

Vec3 Object::WorldPosition() const {
    Vec3 point = LocalPosition();
    for (const Object* above = parent; above; above = above->parent) {
        point = above->LocalPose().Apply(point);
    }
    return point;
}

Quat Object::WorldRotation() const {
    return parent ? parent->WorldRotation() * rotation : rotation;
}

void Object::SetWorldPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->WorldPose().Unapply(value) : value);
}

void Object::SetWorldRotation(Quat value) {
    // The conjugate inverts a rotation only at unit length, so normalizing here also keeps later
    // calls right.
    rotation = glm::normalize(parent ? glm::conjugate(parent->WorldRotation()) * value : value);
}

void Object::SetInterpolated(bool value) {
    interpolated = value;
    // The record outlives switching off, so switching on again does not list the object in the
    // world twice.
    if (interpolated && !stepMotion) {
        stepMotion = std::make_unique<StepMotion>();
        World::I->interpolated.emplace_back(this);
    }
}

void Object::SkipInterpolation() {
    if (stepMotion) {
        stepMotion->skipped = true;
    }
}

Pose Object::DrawnLocalPose() const {
    Pose pose = LocalPose();
    if (!interpolated || !stepMotion || stepMotion->skipped) {
        return pose;
    }
    // Only the step's own motion is taken back, so whatever moved the object between steps shows at once.
    const auto& [before, after, skipped] = *stepMotion;
    const float back = 1 - GameTime::I->StepShare();
    // For a step from 2 to 3 at a step share of 0.25, `back` is 0.75 and the object is drawn at
    // 2.25.
    pose.position += (before.position - after.position) * back;
    pose.rotation = glm::slerp(Quat(), before.rotation * glm::conjugate(after.rotation), back) * pose.rotation;
    return pose;
}

Pose Object::DrawnPose() const {
    return parent ? parent->DrawnPose() * DrawnLocalPose() : DrawnLocalPose();
}

}  // namespace vantorel
