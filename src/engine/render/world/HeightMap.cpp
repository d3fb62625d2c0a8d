/*
 * Draws triangles into a grid seen from above, keeping the greatest height found at each square's
 * centre. Add converts corners to units of squares, sorts them by z and fills each row between the
 * long side and one of the short ones.
 */
#include "engine/render/world/HeightMap.h"

namespace vantorel {
namespace {

constexpr float LEAST_AREA = 1e-4f;

/// The first square whose centre is not before `place`, kept within 0..count.
int FirstFrom(float place, int count) {
    // Serves as both start and end of half-open ranges: 2.5 gives 2 and 2.6 gives 3, so triangles
    // that share a side leave no gap between them.
    return static_cast<int>(std::ceil(std::clamp(place - 0.5f, 0.0f, static_cast<float>(count))));
}

// Needs from.z and to.z to differ; the rows that Add visits ensure it, as their centres lie
// between the two.
float XAt(Vec3 from, Vec3 to, float z) {
    return from.x + (to.x - from.x) * (z - from.z) / (to.z - from.z);
}

}  // namespace

HeightMap::HeightMap(const Rect& area, float squareSide)
    : size(glm::ceil(area.Size() / squareSide)),
      origin(area.min),
      squaresPerUnit(1 / squareSide),
      heights(static_cast<std::size_t>(size.x) * size.y, EMPTY) {}

void HeightMap::Add(const std::array<Vec3, 3>& triangle) {
    std::array<Vec3, 3> corners = triangle;
    for (Vec3& corner : corners) {
        corner = {(corner.x - origin.x) * squaresPerUnit, corner.y, (corner.z - origin.y) * squaresPerUnit};
    }
    std::ranges::sort(corners, {}, &Vec3::z);
    const auto& [first, middle, last] = corners;
    const Vec3 normal = glm::cross(middle - first, last - first);
    // Seen from above, a wall has no area, and the slope below would divide by almost 0.
    if (std::abs(normal.y) < LEAST_AREA) {
        return;
    }
    const Vec3 slope = -normal / normal.y;
    for (int row = FirstFrom(first.z, size.y), rowsEnd = FirstFrom(last.z, size.y); row < rowsEnd; ++row) {
        const float z = static_cast<float>(row) + 0.5f;
        const float longSide = XAt(first, last, z);
        const float shortSide = z < middle.z ? XAt(first, middle, z) : XAt(middle, last, z);
        const float atZero = first.y + slope.z * (z - first.z) + slope.x * (0.5f - first.x);
        const int end = FirstFrom(std::max(longSide, shortSide), size.x);
        for (int column = FirstFrom(std::min(longSide, shortSide), size.x); column < end; ++column) {
            float& height = heights[row * size.x + column];
            height = std::max(height, atZero + slope.x * static_cast<float>(column));
        }
    }
}

}  // namespace vantorel
