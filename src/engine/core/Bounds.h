#pragma once

#include <limits>

#include "engine/core/Pose.h"

namespace vantorel {

/// A box along the axes; empty until something is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool Overlaps(const Bounds& other) const {
        return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }

    /// The bounds of this box once it stands in that pose.
    Bounds Transformed(const Pose& pose) const {
        if (IsEmpty()) {
            return {};
        }
        const glm::mat3 axes = glm::mat3_cast(pose.rotation);
        const Vec3 half = glm::abs(Size() * pose.scale) * 0.5f;
        const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
        const Vec3 center = pose.Apply(Center());
        return {center - reach, center + reach};
    }
};

}  // namespace vantorel
