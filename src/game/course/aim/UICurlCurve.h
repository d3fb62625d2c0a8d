#pragma once

#include <array>

#include "engine/core/Math.h"

namespace vantorel {

/// A cubic Bézier curve: one edge of a bent graphic.
struct UICurlCurve {
    Vec2 GetPoint(float t) const {
        const auto& [p0, p1, p2, p3] = controlPoints;
        const float s = 1 - t;
        return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
    }

    Vec2 GetTangent(float t) const {
        const auto& [p0, p1, p2, p3] = controlPoints;
        const float s = 1 - t;
        return 3 * s * s * (p1 - p0) + 6 * s * t * (p2 - p1) + 3 * t * t * (p3 - p2);
    }

    /// The straight curve from x = 0 to 1 at one height, run at an even pace.
    static UICurlCurve Level(float y) { return {{Vec2(0, y), Vec2(1 / 3.0f, y), Vec2(2 / 3.0f, y), Vec2(1, y)}}; }

    std::array<Vec2, 4> controlPoints;
};

}  // namespace vantorel
