#include "game/course/scenery/Terrain.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/render/world/Outline.h"
#include "engine/scene/Fields.h"
#include "game/course/layout/CourseFloor.h"

namespace vantorel {
namespace {

constexpr float STEP = 2;
constexpr float ROW_STEP = STEP * 0.866f;

/// Where the lowest of the land round a point is looked for, between the lattice's points.
constexpr int RIM_POINTS = 12;
constexpr float EDGE_SPACING = 1.2f;

/// The pillars' feet are under water.
constexpr float SEA_DEPTH = CoursePlan::PILLAR_DEPTH - 0.4f;

/// The play camera looks down by 1 in 2 or more.
constexpr float SIGHT_SLOPE = 0.47f;

/// Land under the floor shows only to a view that comes in below the slab at an edge and falls to it, or that comes
/// down the cup past its walls. The first may come from far off, and fall by no more than this in a unit; the second
/// falls at SIGHT_SLOPE or more. An edge may pass up to half the edge points' spacing nearer than they do, and a little
/// nearer to the inside of a lattice triangle than to its corners.
constexpr float FLATTEST_VIEW = 0.15f;
constexpr float EDGE_LEEWAY = EDGE_SPACING / 2 + STEP / 4;

/// Under the floor the ground dips no deeper than this below the slab. Deeper ground lies under raised floor, where a
/// camera on lower floor may look far in, even upward, so none of it is left out.
constexpr float DEEPEST_DIP = 0.7f;
constexpr float NO_COVER = -1e6f;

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

/// Positive where `point` lies to the left of the way from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 way = to - from;
    const Vec2 off = point - from;
    return way.x * off.y - way.y * off.x;
}

/// Whether a segment has some point in a triangle, either way round.
bool Meets(const std::array<Vec2, 3>& triangle, Vec2 from, Vec2 to) {
    const auto isInside = [&triangle](Vec2 point) {
        const std::array<float, 3> sides{Side(triangle[0], triangle[1], point), Side(triangle[1], triangle[2], point),
                                         Side(triangle[2], triangle[0], point)};
        return std::ranges::all_of(sides, [](float side) { return side >= 0; }) ||
               std::ranges::all_of(sides, [](float side) { return side <= 0; });
    };
    if (isInside(from) || isInside(to)) {
        return true;
    }
    for (std::size_t index = 0; index < triangle.size(); ++index) {
        const Vec2& a = triangle[index];
        const Vec2& b = triangle[(index + 1) % triangle.size()];
        if (Side(from, to, a) * Side(from, to, b) <= 0 && Side(a, b, from) * Side(a, b, to) <= 0) {
            return true;
        }
    }
    return false;
}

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
    return {mix(&Point::position), mix(&Point::floorDistance), mix(&Point::ceiling), mix(&Point::cover),
            mix(&Point::inland),   mix(&Point::seaward),       mix(&Point::wetness), mix(&Point::patch)};
}

float Terrain::SeaLevelUnder(const CoursePlan& plan) {
    return plan.bounds.min.y - SEA_DEPTH;
}

Terrain::Terrain(const CoursePlan& plan, const Relief& relief, std::uint64_t seed)
    : relief(relief),
      seaLevel(SeaLevelUnder(plan)),
      noiseOffset(Plan(RandomStream(seed).OnUnitSphere()) * NOISE_RANGE),
      area(AreaAround(plan, std::max(relief.reach + std::abs(relief.bays), NARROWEST_COAST) + 2 * STEP)),
      columns(static_cast<int>(area.Size().x / STEP) + 4),
      rows(static_cast<int>(area.Size().y / ROW_STEP) + 2) {
    const std::vector<Vec3> edge = EdgePoints(plan);
    const auto addBorders = [this](const Outline& ring) {
        for (std::size_t index = 0; index < ring.size(); ++index) {
            borders.push_back({ring[index], ring[(index + 1) % ring.size()]});
        }
    };
    for (const std::vector<Vec3>& loop : plan.outlines) {
        Outline ring(loop.size());
        std::ranges::transform(loop, ring.begin(), [](Vec3 corner) { return Plan(corner); });
        addBorders(ring);
    }
    addBorders(CircleOutline(Plan(plan.hole), CourseFloor::CUP_RADIUS, CourseFloor::CUP_SIDES));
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

std::optional<float> Terrain::LowestLand(Vec2 center, float radius) const {
    // The land is flat between the points of its lattice: its lowest lies at one of them or on the rim.
    std::vector<TerrainPoint> points;
    for (const Vec2& rim : CircleOutline(center, radius, RIM_POINTS)) {
        points.push_back(At(rim));
    }
    const auto rowOf = [this](float y) { return static_cast<int>(std::floor((y - area.min.y) / ROW_STEP)); };
    for (int row = std::max(rowOf(center.y - radius), 0); row <= std::min(rowOf(center.y + radius) + 1, rows - 1);
         ++row) {
        for (int column = 0; column < columns; ++column) {
            const TerrainPoint& node = nodes[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                             static_cast<std::size_t>(column)];
            if (glm::distance(Plan(node.position), center) <= radius) {
                points.push_back(node);
            }
        }
    }
    float lowest = std::numeric_limits<float>::infinity();
    for (const TerrainPoint& point : points) {
        if (point.inland <= 0) {
            return std::nullopt;
        }
        lowest = std::min(lowest, point.position.y);
    }
    return lowest;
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

bool Terrain::IsHidden(const Triangle& triangle) const {
    // A coast runs down to the sea, in sight under the floor's edge.
    if (!std::ranges::all_of(triangle,
                             [](const TerrainPoint& corner) { return corner.cover > 0 && corner.inland > 0; })) {
        return false;
    }
    const std::array<Vec2, 3> corners{Plan(triangle[0].position), Plan(triangle[1].position),
                                      Plan(triangle[2].position)};
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]);
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), corners[2]);
    return std::ranges::none_of(borders, [&](const Border& border) {
        const auto& [from, to] = border;
        return glm::all(glm::lessThanEqual(glm::min(from, to), high)) &&
               glm::all(glm::lessThanEqual(low, glm::max(from, to))) && Meets(corners, from, to);
    });
}

float Terrain::Noise(Vec2 point, float size, int channel) const {
    return glm::perlin(point / size + noiseOffset + CHANNEL_SHIFT * static_cast<float>(channel));
}

TerrainPoint Terrain::Survey(Vec2 point, const CoursePlan& plan, const std::vector<Vec3>& edge) const {
    Surroundings floor;
    // Against the height of this place: how high a view that falls to here can be where it leaves the floor. It must be
    // above the slab's underside at an edge, and above the floor at the cup.
    const auto reach = [](float away, float slope) { return slope * std::max(0.0f, away - EDGE_LEEWAY); };
    float view = reach(glm::distance(point, Plan(plan.hole)) - CourseFloor::CUP_RADIUS, SIGHT_SLOPE) - plan.hole.y;
    for (const Vec3& other : edge) {
        const float away = glm::distance(point, Plan(other));
        floor.Add(away, other.y);
        view = std::min(view, reach(away, FLATTEST_VIEW) - (other.y - CoursePlan::SLAB_DEPTH));
    }
    const std::vector<float> above = plan.floor.HeightsAt(point);
    for (const float height : above) {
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
    const bool isUnderSlab = !above.empty() && height > above.front() - CoursePlan::SLAB_DEPTH - DEEPEST_DIP;
    return {.position = Raised(point, height),
            .floorDistance = floor.distance,
            .ceiling = floor.ceiling,
            .cover = isUnderSlab ? height + view : NO_COVER,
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
