#pragma once

#include <array>

#include "engine/core/Math.h"

namespace vantorel {

/// The part of a surface that is nearest to some point.
struct Nearest {
    /// From the surface to the point; negative inside a solid.
    float distance;

    /// The way out of the surface.
    Vec3 normal;
};

/// Where a ray meets a surface.
struct Crossing {
    float distance;
    Vec3 normal;
};

/// A face of a collision mesh. Both of its sides are solid.
struct Face {
    std::array<Vec3, 3> corners;
    Vec3 normal;

    Face(Vec3 a, Vec3 b, Vec3 c) : corners{a, b, c}, normal(glm::normalize(glm::cross(b - a, c - a))) {}

    float DistanceToPlane(Vec3 point) const { return std::abs(glm::dot(point - corners[0], normal)); }
    Nearest NearestTo(Vec3 point) const;
};

template <class Vector>
Vector NearestOnSegment(Vector point, Vector from, Vector to) {
    const Vector along = to - from;
    const float squared = glm::dot(along, along);
    return squared == 0 ? from : Lerp(from, to, glm::dot(point - from, along) / squared);
}

/// For a surface that lies `radius` around `core`.
Nearest NearestAround(Vec3 point, Vec3 core, float radius);

}  // namespace vantorel
