#pragma once

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Pose.h"

namespace vantorel {

/// What a camera sees on a frame of some size.
class View {
public:
    View(const Pose& eye, const Mat4& projection, float range);

    /// False only when no part of the box is in sight and within range.
    bool Sees(const Bounds& bounds) const;

    /// To the nearest side of the picture; negative outside it.
    float DistanceInside(Vec3 point) const {
        const Vec4 distances = toSides * Vec4(point, 1);
        return std::min({distances.x, distances.y, distances.z, distances.w});
    }

    const Pose eye;
    const Mat4 worldToClip;

    /// Ahead, beyond which nothing is in sight.
    const float range;

private:
    std::array<Vec4, 7> planes;
    Mat4 toSides;
};

}  // namespace vantorel
