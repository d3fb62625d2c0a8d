#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "game/course/layout/CoursePlan.h"

namespace vantorel {

/// The lie of one world's land, in units.
struct Relief {
    void Describe(Fields& fields);

    /// How far the coast is from the floor, and by how much bays and headlands change that.
    float reach = 14;
    float bays = 10;
    float hillHeight = 2.5f;

    /// Ponds and streams fill the places whose wetness lies in this span. Wetness changes by about 1 a unit and stays
    /// within 20 of 0, so a narrow span about 0 gives streams, and one that is open above gives ponds.
    Vec2 water{8, 100};
    float bankWidth = 0.7f;
};

/// All that is known about one place.
struct TerrainPoint {
    Vec3 position{0};

    /// The way to the nearest floor, or to something that flies between floors.
    float floorDistance = 0;

    /// Whatever rises above this height could hide the ball.
    float ceiling = 0;

    /// Positive where the floor above hides the place from every play camera, as far as this place alone can tell.
    float cover = 0;

    /// The way to the coast; negative at sea.
    float inland = 0;
    Vec2 seaward{0};
    float wetness = 0;

    /// From about -1 to 1; tells the ground's colours apart.
    float patch = 0;
};

TerrainPoint Between(const TerrainPoint& from, const TerrainPoint& to, float share);

/// The island under and round a course, as a lattice of triangles. It stays below every floor and every line of sight,
/// and opens to the sea wherever a ball can drop.
class Terrain {
public:
    /// Clockwise seen from above.
    using Triangle = std::array<TerrainPoint, 3>;

    Terrain(const CoursePlan& plan, const Relief& relief, std::uint64_t seed);

    static float SeaLevelUnder(const CoursePlan& plan);

    TerrainPoint At(Vec2 point) const;

    /// The lowest of the land within `radius` of a point; none where any of it is sea.
    std::optional<float> LowestLand(Vec2 center, float radius) const;

    /// Those with some land in them.
    std::vector<Triangle> Triangles() const;

    /// Whether the floor covers a triangle from every play camera.
    bool IsHidden(const Triangle& triangle) const;

    /// The way to the edge of the nearest pond or stream; negative in it.
    float WaterDistance(float wetness) const { return std::max(relief.water.x - wetness, wetness - relief.water.y); }

    /// Smooth, from about -1 to 1, with features `size` apart. Each `channel` is a pattern of its own.
    float Noise(Vec2 point, float size, int channel) const;

    const Relief relief;
    const float seaLevel;

private:
    TerrainPoint Survey(Vec2 point, const CoursePlan& plan, const std::vector<Vec3>& edge) const;
    void FindSeaward();

    /// Rows lean to the right: each starts half a step further along x.
    std::size_t IndexOf(int step, int row) const { return row * columns + step + row / 2; }
    const TerrainPoint& Node(int step, int row) const { return nodes[IndexOf(step, row)]; }

    /// The floor's edges and the cup's rim, in plan.
    using Border = std::array<Vec2, 2>;
    std::vector<Border> borders;

    Vec2 noiseOffset;
    Rect area;
    int columns;
    int rows;
    std::vector<TerrainPoint> nodes;
};

}  // namespace vantorel
