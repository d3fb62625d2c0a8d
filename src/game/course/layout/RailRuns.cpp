/*
 * Splits every closed outline of the floor into runs that carry one kind of rail. Open lane ends,
 * openings, fences and bridges become zones in the plan; an outline is cut into short pieces at
 * the zones' borders, each piece takes its kind from the zone at its midpoint, and neighbours of
 * one kind join into a run. Neighbouring runs share their end point, and an outline of a single
 * kind stays one closed loop.
 */
#include "game/course/layout/RailRuns.h"

namespace vantorel {
namespace {

constexpr float LONGEST_PIECE = 2;
constexpr float SHORTEST_PIECE = 0.02f;
constexpr float OPEN_END_MARGIN = 0.06f;
constexpr float LONGEST_MITRE = 3;

/// A band exactly as wide as its lane would have the lane's edges on its own.
constexpr float ZONE_MARGIN = 0.05f;

struct Zone {
    RailKind kind;
    Region region;
    AreaDesign area;
};

// A thin box astride the lane's end, so that the edge across the end lies within it and not on its
// border, where Contains could go either way.
Zone OpenEnd(const CrossSection& section) {
    const Vec2 depth = section.direction * OPEN_END_MARGIN;
    const Vec2 left = section.Across(-1 - OPEN_END_MARGIN);
    const Vec2 right = section.Across(1 + OPEN_END_MARGIN);
    return {
        RailKind::None, Region({left - depth, right - depth, right + depth, left + depth}), {.height = section.height}};
}

/// Where zones overlap, the first holds.
std::vector<Zone> ZonesOf(const CourseDesign& design) {
    std::vector<Zone> zones;
    for (const LaneDesign& lane : design.lanes) {
        const CenterLine line = lane.Line(lane.width);
        if (lane.start == LaneDesign::End::Open) {
            zones.push_back(OpenEnd(line.Sections().front()));
        }
        if (lane.end == LaneDesign::End::Open) {
            zones.push_back(OpenEnd(line.Sections().back()));
        }
    }
    // Open ends and openings go in before fences and bridges, so a gap within a fenced area stays
    // a gap.
    for (const auto& [kind, areas] : {std::pair{RailKind::None, &design.openings},
                                      {RailKind::Wooden, &design.fences},
                                      {RailKind::Wooden, &design.bridges}}) {
        for (const AreaDesign& area : *areas) {
            zones.push_back({kind, area.Shape().Grown(ZONE_MARGIN), area});
        }
    }
    return zones;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The shares of an edge at which it crosses an outline.
void AddCrossings(std::vector<float>& shares, Vec2 from, Vec2 to, const Outline& ring) {
    Vec2 previous = ring.back();
    for (const Vec2& corner : ring) {
        // Solves for the point where both lines meet. Parallel ones have a divisor of 0 and get
        // -1, which the range test turns down. Shares of 0 and 1 are left out too, as Divided
        // deals with the edge's own ends.
        const float divisor = Cross(to - from, corner - previous);
        const float share = divisor == 0 ? -1 : Cross(previous - from, corner - previous) / divisor;
        const float ringShare = divisor == 0 ? -1 : Cross(previous - from, to - from) / divisor;
        if (share > 0 && share < 1 && ringShare >= 0 && ringShare <= 1) {
            shares.push_back(share);
        }
        previous = corner;
    }
}

/// The loop with its first point again at its end, in short pieces of which none crosses a zone's border.
std::vector<Vec3> Divided(const std::vector<Vec3>& loop, const std::vector<Zone>& zones) {
    std::vector<Vec3> points{loop.front()};
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const Vec3& from = loop[index];
        const Vec3& to = loop[(index + 1) % loop.size()];
        // An edge of length 5 gets ceil(5 / 2) = 3 pieces, which end at shares 1/3, 2/3 and 1.
        const float pieces = std::ceil(glm::distance(from, to) / LONGEST_PIECE);
        std::vector<float> shares;
        for (float piece = 1; piece <= pieces; ++piece) {
            shares.push_back(piece / pieces);
        }
        for (const Zone& zone : zones) {
            for (const Outline& ring : zone.region.Rings()) {
                AddCrossings(shares, Plan(from), Plan(to), ring);
            }
        }
        // The crossings were added behind the even shares, but the points must follow the edge in
        // order.
        std::ranges::sort(shares);
        for (const float share : shares) {
            if (const Vec3 point = Lerp(from, to, share); glm::distance(point, points.back()) > SHORTEST_PIECE) {
                points.push_back(point);
            }
        }
    }
    // Rounding, or a last point dropped for being too close, can leave the end slightly off the
    // start, and IsLoop compares the two exactly.
    points.back() = loop.front();
    return points;
}

RailKind KindAt(Vec3 point, const std::vector<Zone>& zones) {
    const auto zone = std::ranges::find_if(zones, [point](const Zone& entry) {
        return entry.area.Reaches(point.y) && entry.region.Contains(Plan(point));
    });
    return zone == zones.end() ? RailKind::Solid : zone->kind;
}

std::vector<RailRun> RunsRound(const std::vector<Vec3>& loop, const std::vector<Zone>& zones) {
    const std::vector<Vec3> points = Divided(loop, zones);
    std::vector<RailRun> runs;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const RailKind kind = KindAt((points[index - 1] + points[index]) / 2.0f, zones);
        if (runs.empty() || runs.back().kind != kind) {
            runs.push_back({kind, {points[index - 1]}});
        }
        runs.back().path.push_back(points[index]);
    }
    // The outline may start in the middle of a run. Solid, None, Solid then becomes Solid, None:
    // the last run's points go before the first's, without its final point, which equals the
    // first's front.
    if (runs.size() > 1 && runs.front().kind == runs.back().kind) {
        runs.front().path.insert(runs.front().path.begin(), runs.back().path.begin(), runs.back().path.end() - 1);
        runs.pop_back();
    }
    return runs;
}

}  // namespace

// Averages the level normals of the pieces before and after the point, then lengthens the result
// by 1 over the cosine of half the turn: a right-angled corner gives 1 / 0.707, about 1.41. Sharp
// turns stop at LONGEST_MITRE. A loop's first and last points look across the seam and so agree;
// an open end has just one piece to go by.
Vec3 RailRun::Outward(std::size_t index) const {
    const std::size_t last = path.size() - 1;
    const auto side = [this](std::size_t piece) { return Normalized(glm::cross(UP, path[piece + 1] - path[piece])); };
    const Vec3 before = side(index > 0 ? index - 1 : IsLoop() ? last - 1 : 0);
    const Vec3 after = side(index < last ? index : IsLoop() ? 0 : last - 1);
    const Vec3 between = Normalized(before + after);
    return between / std::max(glm::dot(between, after), 1 / LONGEST_MITRE);
}

std::vector<RailRun> FindRailRuns(const CourseDesign& design, const CourseFloor& floor) {
    const std::vector<Zone> zones = ZonesOf(design);
    std::vector<RailRun> runs;
    for (const std::vector<Vec3>& loop : floor.outlines) {
        std::ranges::move(RunsRound(loop, zones), std::back_inserter(runs));
    }
    return runs;
}

}  // namespace vantorel
