/*
 * Turns the runs of the floor's edge into two separate things: the walls that stop the ball and
 * the meshes that are seen. Walls are built from each run's full path, as their height changes
 * from point to point, while most of the visible sweeps use a thinned path to save triangles.
 * Solid and wooden runs get walls; a run without a rail gets just a lip and the slab's side, so
 * the ball can leave there. Cross sections are given as distance outward from the floor's edge and
 * height above it.
 */
#include "game/course/layout/Rails.h"

#include <ranges>

#include "game/course/layout/CourseSite.h"
#include "game/course/layout/RailRuns.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

constexpr float WIDTH = CoursePlan::RAIL_WIDTH;
constexpr float HEIGHT = 0.46f;

/// Rails reach below the floor, to line the ponds.
constexpr float FOOT = -CourseFloor::POND_DEPTH - 0.05f;
constexpr float DRY_FOOT = -0.06f;
constexpr float OUTER_FOOT = -0.16f;

/// The wall that the ball meets has a ridge, so that nothing comes to rest on it.
constexpr float WALL_HEIGHT = 0.65f;
constexpr float RIDGE_FALL = 0.3f;

/// A fast ball takes off at a crest or a shore, so near those the wall is higher than the rail that is seen.
constexpr float FLIGHT_LENGTH = 14;
constexpr float FLIGHT_HEIGHT = 1.6f;
constexpr float DEEPEST_FLIGHT = 3.2f;
constexpr float CEILING_GAP = 0.3f;

constexpr float POST_SPACING = 1.6f;
const Vec3 END_POST{0.78f, 1.2f, 0.78f};
const Vec3 FENCE_POST{0.3f, 1.5f, 0.3f};
constexpr float POST_BEVEL = 0.07f;
constexpr float FENCE_POST_SHADE = 0.2f;
constexpr float BEAM_WIDTH = 0.22f;

/// The bottom and the top of each.
const std::array<Vec2, 2> BEAMS{{{FOOT, 0.28f}, {0.46f, 0.62f}}};

/// Marks an edge without a rail.
const std::vector<Vec2> LIP{{-0.16f, 0.016f}, {0.02f, 0.016f}, {0.02f, -0.14f}};

constexpr float UNSEEN_BEND = 0.015f;
constexpr float LONGEST_STRAIGHT = 8;

constexpr float JOINT_SHADE = 0.16f;
constexpr float SLAB_FOOT_SHADE = 0.25f;

// Ramps count by the middle of each row, ponds by the corners of their shores at the terrace's
// height.
std::vector<Vec3> TakeOffPoints(const CourseFloor& floor) {
    std::vector<Vec3> points;
    for (const CourseFloor::Ramp& ramp : floor.ramps) {
        for (const std::vector<Vec3>& row : ramp.rows) {
            points.push_back((row.front() + row.back()) / 2.0f);
        }
    }
    for (const auto& [height, terrace] : floor.terraces) {
        for (const Vec2& shore : terrace.ponds.Rings() | std::views::join) {
            points.push_back(Raised(shore, height));
        }
    }
    return points;
}

// The result is a height in the world, not above the point. For a point at height 0 with a crest
// at height 2 that is 10 away, the top is max(0.65, 2 + 1.6) = 3.6; without a crest in reach it
// stays 0.65.
float WallTop(Vec3 point, const std::vector<Vec3>& takeOffs) {
    float top = point.y + WALL_HEIGHT;
    for (const Vec3& takeOff : takeOffs) {
        if (std::abs(takeOff.y - point.y) < DEEPEST_FLIGHT && glm::distance(takeOff, point) < FLIGHT_LENGTH) {
            top = std::max(top, takeOff.y + FLIGHT_HEIGHT);
        }
    }
    return top;
}

/// Keeps a wall from coming up through a floor that crosses above it.
float Ceiling(Vec3 point, const FloorMap& map) {
    // The search needs the heights in ascending order. It starts above the ordinary wall, so the
    // floor that the wall stands on is not taken for a ceiling. With the point at 0, a floor at 2
    // limits the wall to 1.7.
    const std::vector<float> heights = map.HeightsAt(Plan(point));
    const auto above = std::ranges::upper_bound(heights, point.y + WALL_HEIGHT);
    return above == heights.end() ? std::numeric_limits<float>::max() : *above - CEILING_GAP;
}

void AddWall(std::vector<Vec3>& corners, const RailRun& run, const CourseFloor& floor) {
    using Section = std::array<Vec3, 4>;
    const std::vector<Vec3> takeOffs = TakeOffPoints(floor);
    std::vector<Section> sections;
    for (std::size_t index = 0; index < run.path.size(); ++index) {
        const Vec3 point = run.path[index];
        float top = WallTop(point, takeOffs);
        // The top runs straight from one section to the next, so each section also keeps below the
        // ceilings of its neighbours in the path. Otherwise a wall that is high at one point could
        // cut through a floor that begins at the next.
        for (std::size_t near = index > 0 ? index - 1 : 0; near < std::min(index + 2, run.path.size()); ++near) {
            top = std::min(top, Ceiling(run.path[near], floor.map));
        }
        const Vec3 ridge = Raised(Plan(point), top);
        const Vec3 across = run.Outward(index) * WIDTH;
        // In order: inner foot, ridge, outer top, outer foot. The strips and end caps below rely
        // on this order.
        sections.push_back({point + UP * FOOT, ridge, ridge + across - UP * RIDGE_FALL, point + across + UP * FOOT});
    }
    for (std::size_t index = 1; index < sections.size(); ++index) {
        const Section& near = sections[index - 1];
        const Section& far = sections[index];
        // Three strips for each piece: the inner face, the sloping top and the outer face. The
        // underside stays open.
        for (std::size_t side = 1; side < near.size(); ++side) {
            corners.insert(corners.end(),
                           {near[side - 1], far[side - 1], far[side], near[side - 1], far[side], near[side]});
        }
    }
    if (!run.IsLoop()) {
        for (const Section& end : {sections.front(), sections.back()}) {
            corners.insert(corners.end(), {end[0], end[1], end[2], end[0], end[2], end[3]});
        }
    }
}

/// The path without those of its points that nobody would miss. Every piece of it costs a frame a dozen triangles.
std::vector<Vec3> Thinned(const std::vector<Vec3>& path) {
    std::vector<Vec3> kept{path.front()};
    auto from = path.begin();
    // Stretches a straight line from the last kept point for as long as every point passed lies
    // within UNSEEN_BEND of it and it is no longer than LONGEST_STRAIGHT; otherwise the point
    // before becomes the next kept one. Points at 0, 2, 4, 6, 8 and 10 on a straight line leave 0,
    // 8 and 10. The path must have at least two points.
    for (auto to = from + 2; to < path.end(); ++to) {
        const Vec3 heading = Normalized(*to - *from);
        const auto strays = [&](Vec3 point) { return glm::length(glm::cross(point - *from, heading)) > UNSEEN_BEND; };
        if (glm::distance(*from, *to) > LONGEST_STRAIGHT || std::any_of(from, to, strays)) {
            from = to - 1;
            kept.push_back(*from);
        }
    }
    kept.push_back(path.back());
    return kept;
}

SharedMesh SolidRailMesh(const std::vector<RailRun>& runs, float bevel, float foot) {
    // Runs up the inner face, over the bevelled top and down the outer face. The outer face ends
    // at OUTER_FOOT, the height at which AddSlabSide starts the slab's side for a solid run.
    const std::vector<Vec2> profile{
        {0, foot},          {0, HEIGHT - bevel}, {bevel, HEIGHT}, {WIDTH - bevel, HEIGHT}, {WIDTH, HEIGHT - bevel},
        {WIDTH, OUTER_FOOT}};
    MeshBuilder builder;
    for (const RailRun& run : runs) {
        if (run.kind == RailKind::Solid) {
            builder.Sweep(profile, Thinned(run.path));
        }
    }
    return builder.Build();
}

/// The post stands just outside the floor, and reaches as far below it as above.
void AddPost(MeshBuilder& builder, Vec3 at, Vec3 outward, Vec3 size) {
    // Outward is longer than 1 at a corner, so it is normalized to keep the post's distance the
    // same everywhere. Half a bevel less than half the depth lets the post overlap the edge a
    // little.
    builder.Push({at + Normalized(outward) * (size.z / 2 - POST_BEVEL / 2), LookRotation(outward)});
    builder.Box(size, POST_BEVEL).Pop();
}

void AddFence(MeshBuilder& builder, const RailRun& run, Color wood) {
    for (const Vec2& beam : BEAMS) {
        builder.Paint(wood).Sweep({{0, beam.x}, {0, beam.y}, {BEAM_WIDTH, beam.y}, {BEAM_WIDTH, beam.x}},
                                  Thinned(run.path));
    }
    builder.Paint(Lerp(wood, BLACK, FENCE_POST_SHADE));
    Vec3 lastPost = run.path.front();
    for (std::size_t index = 0; index < run.path.size(); ++index) {
        // Posts stand on points of the path, so the spacing is a minimum: with points 1.5 apart,
        // every second one gets a post, 3 from the last. The full path is used because a thinned
        // one may have points up to 8 apart. Both ends get a post, however close the one before.
        if (index == 0 || index + 1 == run.path.size() || glm::distance(lastPost, run.path[index]) > POST_SPACING) {
            lastPost = run.path[index];
            AddPost(builder, lastPost, run.Outward(index), FENCE_POST);
        }
    }
}

void AddSlabSide(MeshBuilder& builder, const RailRun& run, const CourseLook& look) {
    // Under a solid rail the slab reaches out beneath it and its side starts at the rail's outer
    // foot. Along the other kinds the side drops straight from the floor's edge.
    const float width = run.kind == RailKind::Solid ? CoursePlan::SLAB_WIDTH : 0;
    const float top = run.kind == RailKind::Solid ? OUTER_FOOT : 0;
    const std::vector<Vec3> path = Thinned(run.path);
    builder.Paint(look.slab).Sweep({{width, top}, {width, -CoursePlan::SLAB_DEPTH / 2}}, path);
    builder.Paint(Lerp(look.slab, BLACK, SLAB_FOOT_SHADE));
    builder.Sweep({{width, -CoursePlan::SLAB_DEPTH / 2}, {width, -CoursePlan::SLAB_DEPTH}}, path);
}

/// Everything along the edges that is not solid rail.
SharedMesh TrimMesh(const std::vector<RailRun>& runs, const CourseLook& look) {
    MeshBuilder builder;
    for (const RailRun& run : runs) {
        AddSlabSide(builder, run, look);
        if (run.kind == RailKind::Wooden) {
            AddFence(builder, run, look.wood);
        } else if (run.kind == RailKind::None) {
            builder.Paint(look.rail).Sweep(LIP, run.path);
        } else if (!run.IsLoop()) {
            // Only a solid run that is not a loop has ends to finish, with one post each.
            for (const std::size_t end : {std::size_t{0}, run.path.size() - 1}) {
                AddPost(builder.Paint(look.railStripe, look.rail), run.path[end], run.Outward(end), END_POST);
            }
        }
    }
    return builder.Build();
}

}  // namespace

void BuildRails(const CourseSite& site) {
    const std::vector<RailRun> runs = FindRailRuns(site.design, *site.floor);
    // A tag holds for a whole solid, so wooden walls are gathered apart from the others. A kind
    // that has no runs adds no solid.
    for (const auto& [kind, tag] : {std::pair{RailKind::Solid, ""}, {RailKind::Wooden, Constants::WOODEN_TAG}}) {
        std::vector<Vec3> corners;
        for (const RailRun& run : runs) {
            if (run.kind == kind) {
                AddWall(corners, run, *site.floor);
            }
        }
        if (!corners.empty()) {
            site.AddSolid("Walls", Constants::LAYER_BOUNDRIES, corners).tag = tag;
        }
    }

    const CourseLook& look = site.look;
    // One pond anywhere on the floor gives all solid rails the deep foot; without ponds the hidden
    // part is saved.
    const float foot = site.floor->pondBeds.empty() ? DRY_FOOT : FOOT;
    Material& blocks =
        site.AddModel("Rails", [runs, look, foot] { return SolidRailMesh(runs, look.railBevel, foot); }).material;
    blocks.stripes = {.first = look.railStripe, .second = look.rail, .jointShade = JOINT_SHADE};
    blocks.tiling = {1, 1 / (2 * look.railBlockLength)};
    // Like the one above, this builder captures copies of the runs and the look, so it does not
    // depend on this function's locals whenever it is called.
    site.AddModel("Trim", [runs, look] { return TrimMesh(runs, look); });
}

}  // namespace vantorel
