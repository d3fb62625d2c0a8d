/*
 * Takes seven planes from the clip matrix, each facing inward, and tests boxes against them; the
 * first four, scaled to unit normals, also give distances to the picture's sides.
 */
#include "engine/render/camera/View.h"

namespace vantorel {

View::View(const Pose& eye, const Mat4& projection, float range)
    : eye(eye), worldToClip(projection * glm::inverse(Pose{eye.position, eye.rotation}.Matrix())), range(range) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // Holds where clip w, which a perspective projection makes the distance ahead, is at most
    // `range`.
    planes.back() = Vec4(0, 0, 0, range) - rows[3];
    for (int side = 0; side < Mat4::length(); ++side) {
        toSides[side] = planes[side] / glm::length(Vec3(planes[side]));
    }
    toSides = glm::transpose(toSides);
}

bool View::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // `half` adds the box's reach toward the plane, so a box fails only when it lies wholly behind
    // one.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

}  // namespace vantorel
