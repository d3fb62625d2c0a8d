/*
 * Answers questions of floor height from facets filed in a grid of square cells seen from above,
 * so that a lookup tests those of one cell alone. Facets must be added before they can be found.
 * HeightsAt gathers the levels over a point, HeightNear picks one of them, and Connects walks
 * along HeightNear in short strides.
 */
#include "game/course/layout/FloorMap.h"

namespace vantorel {
namespace {

constexpr float CELL_SIDE = 3;
constexpr float EDGE_TOLERANCE = 1e-4f;
constexpr float SAME_HEIGHT = 0.05f;
constexpr float STRIDE = 0.3f;
constexpr float STEEPEST_STRIDE = 0.4f;

glm::ivec2 CellOf(Vec2 point) {
    return glm::floor(point / CELL_SIDE);
}

/// Positive where `point` lies to the right of the way from `from` to `to`.
float Side(Vec3 from, Vec3 to, Vec2 point) {
    return (to.z - from.z) * (point.x - from.x) - (to.x - from.x) * (point.y - from.z);
}

bool Covers(const Facet& facet, Vec2 point) {
    // The tolerance lets a point on a shared edge count for both facets, so no gap opens between
    // them.
    return Side(facet[0], facet[1], point) >= -EDGE_TOLERANCE && Side(facet[1], facet[2], point) >= -EDGE_TOLERANCE &&
           Side(facet[2], facet[0], point) >= -EDGE_TOLERANCE;
}

}  // namespace

float HeightOn(const Facet& facet, Vec2 point) {
    const Vec3 normal = glm::cross(facet[1] - facet[0], facet[2] - facet[0]);
    return normal.y == 0 ? facet[0].y : facet[0].y - glm::dot(Plan(normal), point - Plan(facet[0])) / normal.y;
}

void FloorMap::Add(const Facet& facet) {
    // Side equals the y of the facet's normal here, so facets that stand on edge or face down are
    // left out.
    if (Side(facet[0], facet[1], Plan(facet[2])) <= EDGE_TOLERANCE) {
        return;
    }
    // Files the facet under each cell its bounds touch: x from -1 to 4 gives columns -1, 0 and 1.
    const glm::ivec2 first = CellOf(Plan(glm::min(glm::min(facet[0], facet[1]), facet[2])));
    const glm::ivec2 last = CellOf(Plan(glm::max(glm::max(facet[0], facet[1]), facet[2])));
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) {
            cells[{x, z}].push_back(facet);
        }
    }
}

std::vector<float> FloorMap::HeightsAt(Vec2 point) const {
    std::vector<float> heights;
    const auto cell = cells.find({CellOf(point).x, CellOf(point).y});
    if (cell == cells.end()) {
        return heights;
    }
    for (const Facet& facet : cell->second) {
        if (Covers(facet, point)) {
            heights.push_back(HeightOn(facet, point));
        }
    }
    std::ranges::sort(heights);
    // Facets that share an edge report one floor twice. Sorting first puts such twins side by
    // side.
    const auto repeats = std::ranges::unique(heights, [](float low, float high) { return high - low < SAME_HEIGHT; });
    heights.erase(repeats.begin(), repeats.end());
    return heights;
}

std::optional<float> FloorMap::HeightNear(Vec3 point) const {
    const std::vector<float> heights = HeightsAt(Plan(point));
    if (heights.empty()) {
        return std::nullopt;
    }
    return std::ranges::min(heights, {}, [&](float height) { return std::abs(height - point.y); });
}

bool FloorMap::Connects(Vec3 from, Vec3 to) const {
    // A distance of 1 makes 4 strides of 0.25; no distance still makes one.
    const int strides = 1 + static_cast<int>(glm::distance(Plan(from), Plan(to)) / STRIDE);
    float height = from.y;
    for (int stride = 1; stride <= strides; ++stride) {
        const Vec2 point = Lerp(Plan(from), Plan(to), static_cast<float>(stride) / static_cast<float>(strides));
        // Looks from the height reached so far, which keeps the walk on its own lane where another
        // crosses.
        const std::optional<float> next = HeightNear(Raised(point, height));
        if (!next || std::abs(*next - height) > STEEPEST_STRIDE) {
            return false;
        }
        height = *next;
    }
    // The walk may arrive under or over `to`, on another level.
    return std::abs(height - to.y) <= STEEPEST_STRIDE;
}

}  // namespace vantorel
