#include "game/course/scenery/Terrain.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr float STEP = 2;
constexpr float ROW_STEP = STEP * 0.866f;
constexpr float EDGE_SPACING = 1.2f;

/// The pillars' feet are under water.
constexpr float SEA_DEPTH = CoursePlan::PILLAR_DEPTH - 0.4f;

/// The play camera looks down by 1 in 2 or more.
constexpr float SIGHT_SLOPE = 0.47f;

/// The ground is level this far from the floor, and then climbs no faster than this.
constexpr float VERGE_WIDTH = 2.5f;
constexpr float GROUND_SLOPE = 0.3f;
constexpr float HILLS_FULL_DISTANCE = 11;
constexpr float WATER_DIP = 0.3f;
constexpr float VALLEY_WIDTH = 5;
constexpr float BUMP_HEIGHT = 0.35f;

/// Higher floor lifts the ground about it; its pull halves at this distance.
constexpr float PULL_DISTANCE = 5;

constexpr float NARROWEST_COAST = 3.5f;
constexpr float CHASM_WIDTH = 4.4f;

enum Channel { BAYS, CRAGS, HILLS, BUMPS, WETNESS, PATCHES };
constexpr float BAY_SIZE = 24;
constexpr float CRAG_SIZE = 5;
constexpr float CRAG_DEPTH = 1.2f;
constexpr float HILL_SIZE = 13;
constexpr float BUMP_SIZE = 2.7f;
constexpr float WETNESS_SIZE = 27;
constexpr float WETNESS_RANGE = 20;
constexpr float PATCH_SIZE = 8;
constexpr float NOISE_RANGE = 200;
constexpr float CHANNEL_SHIFT = 17.3f;

/// Evenly spaced points of the floor's edges, and of what flies between floors.
std::vector<Vec3> EdgePoints(const CoursePlan& plan) {
    std::vector<Vec3> points = plan.clearings;
    for (const std::vector<Vec3>& loop : plan.outlines) {
        float next = 0;
        for (std::size_t index = 0; index < loop.size(); ++index) {
            const Vec3& end = loop[(index + 1) % loop.size()];
            const float length = glm::distance(loop[index], end);
            for (; next < length; next += EDGE_SPACING) {
                points.push_back(Lerp(loop[index], end, next / length));
            }
            next -= length;
        }
    }
    return points;
}

/// What the floor means for one place.
struct Surroundings {
    void Add(float away, float height) {
        distance = std::min(distance, away);
        ceiling = std::min(ceiling, height + SIGHT_SLOPE * away);
        highestGround = std::min(highestGround, height + GROUND_SLOPE * std::max(0.0f, away - VERGE_WIDTH));
        const float nearness = 1 / (PULL_DISTANCE * PULL_DISTANCE + away * away);
        pull += Vec2(height, 1) * nearness * nearness;
    }

    float MeanHeight() const { return pull.x / pull.y; }

    float distance = std::numeric_limits<float>::max();
    float ceiling = distance;
    float highestGround = distance;
    Vec2 pull{0};
};

Rect AreaAround(const CoursePlan& plan, float margin) {
    Bounds bounds = plan.bounds;
    for (const Vec3& point : plan.clearings) {
        bounds.Add(point);
    }
    return {Plan(bounds.min) - margin, Plan(bounds.max) + margin};
}

}  // namespace

void Relief::Describe(Fields& fields) {
    fields.Add("reach", reach);
    fields.Add("bays", bays);
    fields.Add("hillHeight", hillHeight);
    fields.Add("water", water);
    fields.Add("bankWidth", bankWidth);
}

TerrainPoint Between(const TerrainPoint& from, const TerrainPoint& to, float share) {
    const auto mix = [&](auto value) { return LerpUnclamped(from.*value, to.*value, share); };
    using Point = TerrainPoint;
    return {mix(&Point::position), mix(&Point::floorDistance), mix(&Point::ceiling), mix(&Point::inland),
            mix(&Point::seaward),  mix(&Point::wetness),       mix(&Point::patch)};
}

Terrain::Terrain(const CoursePlan& plan, const Relief& relief, std::uint64_t seed)
    : relief(relief),
      seaLevel(plan.bounds.min.y - SEA_DEPTH),
      noiseOffset(Plan(RandomStream(seed).OnUnitSphere()) * NOISE_RANGE),
      area(AreaAround(plan, std::max(relief.reach + std::abs(relief.bays), NARROWEST_COAST) + 2 * STEP)),
      columns(static_cast<int>(area.Size().x / STEP) + 4),
      rows(static_cast<int>(area.Size().y / ROW_STEP) + 2) {
    const std::vector<Vec3> edge = EdgePoints(plan);
    nodes.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    const auto survey = [&](int firstRow, int endRow) {
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vec2 steps{static_cast<float>(2 * (column - 1) + row % 2) / 2, row};
                nodes[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)] = Survey(area.min + steps * Vec2(STEP, ROW_STEP), plan, edge);
            }
        }
    };
    // Each point is surveyed on its own, so the far half can be done beside the near one: the course loads sooner.
    const int half = rows / 2;
    BackgroundTask<void> farHalf([&] { survey(half, rows); });
    survey(0, half);
    farHalf.Take();
    FindSeaward();
}

TerrainPoint Terrain::At(Vec2 point) const {
    const Vec2 inside = glm::clamp(point, area.min, area.max);
    const float down = (inside.y - area.min.y) / ROW_STEP;
    const float along = (inside.x - area.min.x) / STEP + 1 - down / 2;
    const glm::ivec2 cell = glm::floor(Vec2(along, down));
    const Vec2 share = Vec2(along, down) - Vec2(cell);

    const int far = share.x + share.y > 1 ? 1 : 0;
    const Vec2 weights = far ? 1.0f - Vec2(share.y, share.x) : share;
    const float sum = weights.x + weights.y;
    const TerrainPoint across =
        Between(Node(cell.x + 1, cell.y), Node(cell.x, cell.y + 1), sum > 0 ? weights.y / sum : 0);
    TerrainPoint found = Between(Node(cell.x + far, cell.y + far), across, sum);

    const float beyond = glm::distance(point, inside);
    found.position = Raised(point, found.inland > 0 ? found.position.y : seaLevel);
    found.floorDistance += beyond;
    found.inland -= beyond;
    found.ceiling += beyond;
    return found;
}

std::vector<Terrain::Triangle> Terrain::Triangles() const {
    std::vector<Triangle> triangles;
    const auto addIfLand = [&triangles](const Triangle& triangle) {
        if (std::ranges::any_of(triangle, [](const TerrainPoint& corner) { return corner.inland > 0; })) {
            triangles.push_back(triangle);
        }
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int step = -row / 2; step + row / 2 + 2 < columns; ++step) {
            addIfLand({Node(step, row), Node(step, row + 1), Node(step + 1, row)});
            addIfLand({Node(step + 1, row), Node(step, row + 1), Node(step + 1, row + 1)});
        }
    }
    return triangles;
}

float Terrain::Noise(Vec2 point, float size, int channel) const {
    return glm::perlin(point / size + noiseOffset + CHANNEL_SHIFT * static_cast<float>(channel));
}

TerrainPoint Terrain::Survey(Vec2 point, const CoursePlan& plan, const std::vector<Vec3>& edge) const {
    Surroundings floor;
    for (const Vec3& other : edge) {
        floor.Add(glm::distance(point, Plan(other)), other.y);
    }
    for (const float height : plan.floor.HeightsAt(point)) {
        floor.Add(0, height);
    }

    float inland =
        std::max(NARROWEST_COAST, relief.reach + relief.bays * Noise(point, BAY_SIZE, BAYS)) - floor.distance;
    inland += CRAG_DEPTH * Noise(point, CRAG_SIZE, CRAGS);
    for (const Vec3& drop : plan.drops) {
        inland = std::min(inland, glm::distance(point, Plan(drop)) - CHASM_WIDTH);
    }

    const float wetness = WETNESS_RANGE * Noise(point, WETNESS_SIZE, WETNESS);
    const float dryness = Clamp01(WaterDistance(wetness) / VALLEY_WIDTH);
    const float hill = relief.hillHeight * std::max(0.0f, Noise(point, HILL_SIZE, HILLS) + 0.5f) *
                       glm::smoothstep(VERGE_WIDTH, HILLS_FULL_DISTANCE, floor.distance);
    const float rise = Lerp(-WATER_DIP, hill + BUMP_HEIGHT * Noise(point, BUMP_SIZE, BUMPS), dryness);
    const float height = std::min(floor.MeanHeight() + rise, floor.highestGround) - CoursePlan::SLAB_DEPTH;
    return {.position = Raised(point, height),
            .floorDistance = floor.distance,
            .ceiling = floor.ceiling,
            .inland = inland,
            .wetness = wetness,
            .patch = Noise(point, PATCH_SIZE, PATCHES)};
}

void Terrain::FindSeaward() {
    const int twoRows = 2 * columns;
    for (int index = twoRows; index + twoRows < std::ssize(nodes); ++index) {
        const auto fall = [&](int stride) { return nodes[index - stride].inland - nodes[index + stride].inland; };
        nodes[index].seaward = Normalized(Vec2(fall(1) / STEP, fall(twoRows) / (2 * ROW_STEP)));
    }
}

}  // namespace vantorel
