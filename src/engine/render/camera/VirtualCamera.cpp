/*
 * Moves and turns the camera's object after its targets, with lags that die away exponentially.
 * The two smoothed points last from one Track to the next; an empty one makes the next call start
 * right on its target. Position is set before rotation, because the look direction is taken from
 * where the object then stands.
 */
#include "engine/render/camera/VirtualCamera.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// The share of a lag that is left after its damping time.
constexpr float RESIDUE = 0.01f;

/// Moves `point` after a target, damped along the axes of `heading`.
Vec3 Pursue(std::optional<Vec3> point, const Object& target, Quat heading, Vec3 damping, float seconds) {
    const Vec3 goal = target.DrawnPose().position;
    // The lag is held in the axes of `heading`, so that each can have its own damping.
    Vec3 lag = glm::conjugate(heading) * (point.value_or(goal) - goal);
    for (const int axis : {0, 1, 2}) {
        // As a power of elapsed time, the decay does not hang on the frame rate: with a damping of
        // 2, one second leaves 0.1 of a lag and two leave 0.01. Zero damping drops the lag at once
        // and must not reach the division.
        lag[axis] *= damping[axis] > 0 ? std::pow(RESIDUE, seconds / damping[axis]) : 0;
    }
    return goal + heading * lag;
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields.Add("priority", priority);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("blendSeconds", blendSeconds);
    fields.Add("follow", follow);
    fields.Add("followOffset", followOffset);
    fields.Add("yaw", yaw);
    fields.Add("pitch", pitch);
    fields.Add("damping", damping);
    fields.Add("lookAt", lookAt);
    fields.Add("lookOffset", lookOffset);
    fields.Add("lookDamping", lookDamping);
}

void VirtualCamera::Snap() {
    followed.reset();
    watched.reset();
}

void VirtualCamera::SwitchedOn() {
    // Without Snap, a camera switched on again would glide in from points noted before it went
    // off.
    Roster::SwitchedOn();
    Snap();
}

void VirtualCamera::Track(float seconds) {
    const Quat heading = AngleAxis(yaw, UP);
    if (follow) {
        followed = Pursue(followed, *follow, heading, damping, seconds);
        object->SetWorldPosition(*followed + FromEuler({pitch, yaw, 0}) * followOffset);
    } else {
        followed.reset();
    }
    if (lookAt) {
        watched = Pursue(watched, *lookAt, heading, Vec3(lookDamping), seconds);
        object->SetWorldRotation(LookRotation(*watched + heading * lookOffset - object->WorldPosition()));
    } else {
        watched.reset();
    }
}

}  // namespace vantorel
