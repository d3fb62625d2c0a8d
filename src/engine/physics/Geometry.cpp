/*
 * Finds the nearest part of a triangle or of a rounded core, with the direction from it to the
 * point. Face treats its edges as cores of radius 0.
 */
#include "engine/physics/Geometry.h"

#include <limits>

namespace vantorel {

Nearest Face::NearestTo(Vec3 point) const {
    Nearest nearest{std::numeric_limits<float>::infinity(), normal};
    bool isOverFace = true;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec3 from = corners[edge];
        const Vec3 to = corners[(edge + 1) % corners.size()];
        // Not outside this edge. A point that passes for all three lies over the face, and its
        // height above the plane is the distance.
        if (glm::dot(glm::cross(to - from, point - from), normal) >= 0) {
            continue;
        }
        isOverFace = false;
        const Nearest onEdge = NearestAround(point, NearestOnSegment(point, from, to), 0);
        if (onEdge.distance < nearest.distance) {
            nearest = onEdge;
        }
    }
    if (!isOverFace) {
        return nearest;
    }
    const float height = glm::dot(point - corners[0], normal);
    // The normal flips to the point's side, since both sides are solid.
    return {std::abs(height), height < 0 ? -normal : normal};
}

Nearest NearestAround(Vec3 point, Vec3 core, float radius) {
    const float distance = glm::distance(point, core);
    // At the core itself there is no direction, so UP stands in.
    return {distance - radius, distance > 0 ? (point - core) / distance : UP};
}

}  // namespace vantorel
