#pragma once

#include "engine/core/Math.h"

namespace vantorel {

/// A position, rotation and scale. Poses compose without shear.
struct Pose {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }

    /// The inverse of Apply. An axis that is scaled to nothing gives 0.
    Vec3 Unapply(Vec3 point) const { return Unscale(glm::conjugate(rotation) * (point - position)); }

    Vec3 Unscale(Vec3 vector) const {
        const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
        return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
    }

    Pose operator*(const Pose& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }

    bool operator==(const Pose&) const = default;

    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
    }
};

}  // namespace vantorel
