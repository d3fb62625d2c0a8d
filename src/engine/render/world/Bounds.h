#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace vantorel {

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box around this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center = matrix * Vec4(Center(), 1);
        const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        const Vec3 half = spread * Size() * 0.5f;
        return {center - half, center + half};
    }
};

}  // namespace vantorel
