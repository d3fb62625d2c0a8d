#pragma once

#include "engine/core/Math.h"
#include "engine/render/Roster.h"

namespace vantorel {

/// A point of view that a CameraBrain can take. It moves and turns its own object; without `follow` the position, and
/// without `lookAt` the rotation, is left to others.
class VirtualCamera final : public Roster<VirtualCamera> {
public:
    void Describe(Fields& fields) override;

    /// Drops the lag behind the targets at the next frame, as after a jump.
    void Snap();

    /// The highest is live; among equals the one switched on last.
    int priority = 0;
    float fieldOfView = 60;

    /// How long the brain takes to come over to this camera.
    float blendSeconds = 1;

    Ref<Object> follow;

    /// From the followed object; turned about it by `pitch` and `yaw`.
    Vec3 followOffset{0};
    float yaw = 0;
    float pitch = 0;

    /// Seconds until a lag has all but gone: sideways, in height and ahead.
    Vec3 damping{0};

    Ref<Object> lookAt;

    /// From the object looked at; turned by `yaw`.
    Vec3 lookOffset{0};
    float lookDamping = 0;

private:
    friend class CameraBrain;

    void SwitchedOn() override;
    void Track(float seconds);

    std::optional<Vec3> followed;
    std::optional<Vec3> watched;
};

}  // namespace vantorel
