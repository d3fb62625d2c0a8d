#pragma once

#include "engine/core/Math.h"

namespace vantorel {

/// What a player decides before pulling the ring.
struct Shot {
    /// The heading that leads from one place to another.
    static float YawBetween(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

    Vec3 Direction() const { return AngleAxis(yaw, UP) * FORWARD; }

    /// Degrees right of the z axis.
    float yaw = 0;
    /// As the ring measures it, up to PullController::FULL_FORCE and beyond for an overpower.
    int strength = 1;
    bool overpower = false;
};

}  // namespace vantorel
