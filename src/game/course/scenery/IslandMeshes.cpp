/*
 * Turns the terrain's triangles into meshes for ground, cliffs, surf, streams and falls, and a
 * grid of tiles into the sea. Sculptor cuts each triangle at the coast, then into bands by wetness
 * and patch, and hands the pieces to Faces collectors. Cut stores the exact limit in the points it
 * adds, and AlongCoast relies on that to find the edges from which cliffs, falls and surf start.
 */
#include "game/course/scenery/IslandMeshes.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

using Polygon = std::vector<TerrainPoint>;
using Measure = float TerrainPoint::*;

constexpr float ENDLESS = 1e6f;
constexpr float PATCH_EDGE = 0.22f;
constexpr float FACET_VARIETY = 0.022f;

/// Slopes are lit as though they were this much steeper, so that gentle hills show.
constexpr float SLOPE_EMPHASIS = 1.8f;

/// One line along a cliff: the share of the way down to the sea, how far it juts out, and how much that varies.
struct Ledge {
    float depth;
    float jut;
    float roughness;
};
// The first ledge neither juts out nor varies, so the cliff begins exactly at the edge of the
// ground. The last has a depth of 1.1 and ends under water: from a height of 5 above a sea at 0 it
// reaches -0.5, before any waviness.
constexpr std::array<Ledge, 5> LEDGES{
    {{0, 0, 0}, {0.1f, 0.25f, 0.1f}, {0.4f, 0.15f, 0.7f}, {0.7f, 0.5f, 0.9f}, {1.1f, 0.9f, 0.7f}}};
constexpr float LEDGE_SIZE = 2.3f;
constexpr float LEDGE_WAVINESS = 0.15f;
constexpr int FIRST_LEDGE_CHANNEL = 10;

/// Out from the cliff's top, and up from the sea. They slope, so that two which overlap never flicker.
const std::array<Vec2, 3> SURF_LINES{{{0, 0.2f}, {1.6f, 0.12f}, {3.2f, 0.04f}}};

constexpr float SEA_REACH = 190;
constexpr float SEA_TILE = 48;
/// Along the coast a tile is drawn whole, and the land hides much of it: each hidden pixel still costs a depth test.
constexpr float SMALLEST_SEA_TILE = 3;
constexpr float SEA_PROBE_STEP = 2;

/// Tiles of different sizes would show cracks where they only touched.
constexpr float SEA_OVERLAP = 0.02f;

/// Collects faces of one colour each.
class Faces {
public:
    // Splits a face into a fan around its first corner, so the face must be convex: four corners
    // give two triangles, fewer than three give none. Triangles share no vertices, which keeps
    // their shading flat. `uvs` is either empty or has one entry for each corner.
    void Add(std::span<const Vec3> corners, Color color, std::span<const Vec2> uvs = {}) {
        for (std::size_t last = 2; last < corners.size(); ++last) {
            const Vec3 facing = Normalized(glm::cross(corners[last - 1] - corners[0], corners[last] - corners[0]));
            // Corners on one line span no area and so have no normal.
            if (facing == Vec3(0)) {
                continue;
            }
            // A normal of (0.6, 0.8, 0) becomes (1.08, 0.8, 0), about (0.8, 0.6, 0) once
            // normalized.
            const Vec3 normal = Normalized(facing * Vec3(SLOPE_EMPHASIS, 1, SLOPE_EMPHASIS));
            for (const std::size_t corner : {std::size_t{0}, last - 1, last}) {
                indices.push_back(vertices.size());
                const Vec2 uv = uvs.empty() ? Plan(corners[corner]) : uvs[corner];
                vertices.push_back({corners[corner], normal, Pixel::Of(color), uv});
            }
        }
    }

    // To be called once, since the lists are given away.
    SharedMesh Build() { return std::make_shared<Mesh>(std::move(vertices), std::move(indices)); }

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The part of a polygon where the measure is on one side of a limit: above it for `side` 1, below it for -1.
Polygon Cut(const Polygon& polygon, Measure measure, float limit, float side) {
    // Walks around the edges, keeps the corners on the wanted side and adds a point where an edge
    // crosses the limit. Between values of 3 and -1 a limit of 0 is crossed three quarters of the
    // way along. A corner exactly on the limit is not kept for itself, so a polygon that merely
    // touches the limit from the other side comes out empty.
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const TerrainPoint& from = polygon[index];
        const TerrainPoint& to = polygon[(index + 1) % polygon.size()];
        const bool isKept = (from.*measure - limit) * side > 0;
        if (isKept) {
            kept.push_back(from);
        }
        if (isKept != ((to.*measure - limit) * side > 0)) {
            kept.push_back(Between(from, to, InverseLerp(from.*measure, to.*measure, limit)));
            // Interpolation can miss the limit by a rounding error, and AlongCoast compares with 0
            // exactly.
            kept.back().*measure = limit;
        }
    }
    return kept;
}

Polygon Band(const Polygon& polygon, Measure measure, float from, float to) {
    return Cut(Cut(polygon, measure, from, 1), measure, to, -1);
}

class Sculptor {
public:
    Sculptor(const Terrain& terrain, const IslandPalette& palette) : terrain(terrain), palette(palette) {}

    void Add(const Terrain::Triangle& triangle) {
        const Polygon land = Cut({triangle.begin(), triangle.end()}, &TerrainPoint::inland, 0, 1);
        const Vec2 water = terrain.relief.water;
        // If the water lies between -0.1 and 0.1 and bankWidth is 0.05, the banks reach out to
        // -0.15 and 0.15, with meadow beyond them.
        const Vec2 banks = water + Vec2(-1, 1) * terrain.relief.bankWidth;
        const auto band = [&land](float from, float to) { return Band(land, &TerrainPoint::wetness, from, to); };
        // Drawn before the hidden test, so that a triangle's shade, between 0.978 and 1.022, does
        // not depend on which triangles before it were hidden.
        shade = 1 + random.Float(-FACET_VARIETY, FACET_VARIETY);
        // Drawn, it would cost a depth test for each of its pixels and never show.
        if (terrain.IsHidden(triangle)) {
            return;
        }
        AddMeadow(band(-ENDLESS, banks.x));
        AddGround(band(banks.x, water.x), palette.bank);
        AddWater(band(water.x, water.y));
        AddGround(band(water.y, banks.y), palette.bank);
        AddMeadow(band(banks.y, ENDLESS));
        // Takes the whole piece of land rather than one band, so the surf also runs past the
        // mouths of streams.
        AlongCoast(land, [this](const TerrainPoint& from, const TerrainPoint& to) { AddSurf(from, to); });
    }

    IslandMeshes Finish() { return {ground.Build(), cliffs.Build(), surf.Build(), streams.Build(), falls.Build()}; }

private:
    template <class Visit>
    static void AlongCoast(const Polygon& polygon, Visit visit) {
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const TerrainPoint& next = polygon[(index + 1) % polygon.size()];
            if (polygon[index].inland == 0 && next.inland == 0) {
                visit(polygon[index], next);
            }
        }
    }

    static std::vector<Vec3> Corners(const Polygon& polygon) {
        std::vector<Vec3> corners(polygon.size());
        std::ranges::transform(polygon, corners.begin(), &TerrainPoint::position);
        return corners;
    }

    void AddMeadow(const Polygon& polygon) {
        AddGround(Band(polygon, &TerrainPoint::patch, -ENDLESS, -PATCH_EDGE), palette.darkPatch);
        AddGround(Band(polygon, &TerrainPoint::patch, -PATCH_EDGE, PATCH_EDGE), palette.ground);
        AddGround(Band(polygon, &TerrainPoint::patch, PATCH_EDGE, ENDLESS), palette.lightPatch);
    }

    void AddGround(const Polygon& polygon, Color color) {
        // The alpha is set back to 1, so that the shade changes only the colour.
        ground.Add(Corners(polygon), (color * shade).WithAlpha(1));
        AlongCoast(polygon, [&](const TerrainPoint& from, const TerrainPoint& to) {
            for (std::size_t layer = 0; layer + 1 < LEDGES.size(); ++layer) {
                // The top layer carries on the colour of the ground, and the three below it take
                // strata 0 to 2.
                cliffs.Add(CliffFace(from, to, layer), layer == 0 ? color : palette.strata[layer - 1]);
            }
        });
    }

    void AddWater(const Polygon& polygon) {
        streams.Add(Corners(polygon), WHITE);
        AlongCoast(polygon, [this](const TerrainPoint& from, const TerrainPoint& to) {
            for (std::size_t layer = 0; layer + 1 < LEDGES.size(); ++layer) {
                const std::array<Vec3, 4> face = CliffFace(from, to, layer);
                // Corners 0 and 3 belong to `to`, 1 and 2 to `from`. With the height as second
                // coordinate, the texture runs on from one layer into the next.
                falls.Add(face, WHITE,
                          std::array<Vec2, 4>{{{to.wetness, face[0].y},
                                               {from.wetness, face[1].y},
                                               {from.wetness, face[2].y},
                                               {to.wetness, face[3].y}}});
            }
        });
    }

    void AddSurf(const TerrainPoint& from, const TerrainPoint& to) {
        const auto at = [this](const TerrainPoint& coast, std::size_t line) {
            return Raised(Plan(coast.position) + coast.seaward * SURF_LINES[line].x,
                          terrain.seaLevel + SURF_LINES[line].y);
        };
        for (std::size_t line = 0; line + 1 < SURF_LINES.size(); ++line) {
            // The strip from 0 to 1.6 off the coast is surf, the one from 1.6 to 3.2 is shallows.
            surf.Add(std::array{at(to, line), at(from, line), at(from, line + 1), at(to, line + 1)},
                     line == 0 ? palette.surf : palette.shallows);
        }
    }

    std::array<Vec3, 4> CliffFace(const TerrainPoint& from, const TerrainPoint& to, std::size_t layer) const {
        // Faces derives the normal from the order of the corners, so swapping `from` and `to`
        // would turn the cliff to face inland.
        return {OnLedge(to, layer), OnLedge(from, layer), OnLedge(from, layer + 1), OnLedge(to, layer + 1)};
    }

    // The result depends only on the coast point and the ledge, so that faces which share a point
    // meet without a gap. A depth of 0.4 brings a coast at 5 above a sea at 0 down to 3, before
    // the crag shifts it.
    Vec3 OnLedge(const TerrainPoint& coast, std::size_t index) const {
        const Ledge& ledge = LEDGES[index];
        const Vec2 top = Plan(coast.position);
        const float crag =
            ledge.roughness * terrain.Noise(top, LEDGE_SIZE, FIRST_LEDGE_CHANNEL + static_cast<int>(index));
        return Raised(top + coast.seaward * (ledge.jut + crag),
                      LerpUnclamped(coast.position.y, terrain.seaLevel, ledge.depth + LEDGE_WAVINESS * crag));
    }

    const Terrain& terrain;
    const IslandPalette& palette;
    // The fixed seed gives the same terrain the same shades each time.
    RandomStream random{0};
    float shade = 1;
    Faces ground;
    Faces cliffs;
    Faces surf;
    Faces streams;
    Faces falls;
};

/// From 0 to 1: how much of a square lies well inland.
float LandShare(const Terrain& terrain, Vec2 corner, float side) {
    // A side of 48 takes 25 probes each way, 2 apart, so that both edges are covered. Only points
    // with an inland value above 1 count, so the sea still reaches a little under the coast.
    const int probes = RoundToEven(side / SEA_PROBE_STEP) + 1;
    int onLand = 0;
    for (int probe = 0; probe < probes * probes; ++probe) {
        onLand += terrain.At(corner + Vec2(probe % probes, probe / probes) * SEA_PROBE_STEP).inland > 1;
    }
    return static_cast<float>(onLand) / static_cast<float>(probes * probes);
}

/// Leaves out what lies under the island, where it would cost pixels and never show.
void AddSea(Faces& sea, const Terrain& terrain, Vec2 corner, float side) {
    // In this order the corners give a normal that points up.
    const std::array<Vec2, 4> square{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const float land = LandShare(terrain, corner, side);
    if (land == 1) {
        return;
    }
    // The larger the tile, the less land it takes to split it: at 48 a share just above 0.03 is
    // enough, at 6 it must exceed a quarter. A tile of 3 stays whole, which ends the recursion.
    if (side > SMALLEST_SEA_TILE && land * side > SMALLEST_SEA_TILE / 2) {
        for (const Vec2& quarter : square) {
            AddSea(sea, terrain, corner + quarter * (side / 2), side / 2);
        }
        return;
    }
    std::array<Vec3, 4> corners;
    std::ranges::transform(square, corners.begin(),
                           [&](Vec2 way) { return Raised(corner + way * (side + SEA_OVERLAP), terrain.seaLevel); });
    sea.Add(corners, WHITE);
}

}  // namespace

void IslandPalette::Describe(Fields& fields) {
    fields.Require("ground", ground);
    fields.Require("lightPatch", lightPatch);
    fields.Require("darkPatch", darkPatch);
    fields.Require("bank", bank);
    fields.Require("strata", strata);
    fields.Require("surf", surf);
    fields.Require("shallows", shallows);
}

IslandMeshes IslandMeshes::Of(const Terrain& terrain, const IslandPalette& palette) {
    Sculptor sculptor(terrain, palette);
    for (const Terrain::Triangle& triangle : terrain.Triangles()) {
        sculptor.Add(triangle);
    }
    return sculptor.Finish();
}

SharedMesh SeaMesh(const Bounds& course, const Terrain& terrain) {
    const Rect area = SeaArea(course);
    // The area is made of whole tiles, so rounding only removes floating-point error.
    const glm::ivec2 tiles = glm::round(area.Size() / SEA_TILE);
    Faces sea;
    for (int x = 0; x < tiles.x; ++x) {
        for (int z = 0; z < tiles.y; ++z) {
            AddSea(sea, terrain, area.min + Vec2(x, z) * SEA_TILE, SEA_TILE);
        }
    }
    return sea.Build();
}

// Starts 190 before the course and ends at least 190 after it, in whole tiles. A course of 100 by
// 60 needs 480 by 440, which makes 10 by 10 tiles, as 440 / 48 is rounded up. Island gives the
// sky's floor the same area, so the floor and the sea mesh must both get it from here.
Rect SeaArea(const Bounds& course) {
    const Vec2 start = Plan(course.min) - SEA_REACH;
    const Vec2 tiles = glm::ceil((Plan(course.Size()) + 2 * SEA_REACH) / SEA_TILE);
    return {start, start + tiles * SEA_TILE};
}

}  // namespace vantorel
