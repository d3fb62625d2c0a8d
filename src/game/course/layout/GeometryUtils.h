#pragma once

#include "engine/core/Math.h"

namespace vantorel {
class Object;
}

/// Comparing places, and rolling a ball's picture along its way.
namespace vantorel::GeometryUtils {

inline constexpr float EPSILON_BALL = 0.0001f;
inline constexpr float EPSILON_CAMERA = 0.0001f;
inline constexpr float EPSILON_SCREEN = 0.1f;

inline bool ComparePositionFastXY(Vec3 a, Vec3 b, float epsilon) {
    return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
}

inline bool ComparePositionFast(Vec3 a, Vec3 b, float epsilon) {
    return ComparePositionFastXY(a, b, epsilon) && std::abs(a.z - b.z) < epsilon;
}

/// Turns `ball` as far as a ball of the player's size turns in rolling from the one place to the other.
void UpdateRotationBasedOnPositionChange(Vec3 oldPosition, Vec3 newPosition, Object& ball);

}  // namespace vantorel::GeometryUtils
