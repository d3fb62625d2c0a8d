/*
 * Finds the border of a floor by putting the directed edges of its terraces and ramps into one
 * set, where an edge that two pieces share meets its reverse and both vanish. What remains is
 * chained into loops. Terrace edges are first split at the ramps' mouths, because edges cancel
 * only if their ends are exactly equal. Mouths that are still in the set are checked before the
 * chaining empties it.
 */
#include "game/course/layout/FloorOutlines.h"

#include "game/course/layout/CourseFloor.h"

namespace vantorel {
namespace {

constexpr float ON_EDGE = 0.004f;
constexpr float MOUTH_PROBE = 0.1f;
constexpr float MOUTH_STEP = 0.3f;
constexpr int MOUTH_PROBES = 8;

struct PointOrder {
    bool operator()(Vec3 a, Vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

/// Directed edges, of which two that run opposite ways cancel out.
class EdgeSet {
public:
    void Add(Vec3 from, Vec3 to) {
        // The reverse of an edge starts where this one ends, so only edges that start at `to` need
        // a look.
        const auto [first, last] = edges.equal_range(to);
        const auto opposite = std::find_if(first, last, [from](const auto& edge) { return edge.second == from; });
        if (opposite != last) {
            edges.erase(opposite);
        } else {
            edges.emplace(from, to);
        }
    }

    bool Has(Vec3 from, Vec3 to) const {
        const auto [first, last] = edges.equal_range(from);
        return std::any_of(first, last, [to](const auto& edge) { return edge.second == to; });
    }

    std::vector<std::vector<Vec3>> TakeLoops() {
        std::vector<std::vector<Vec3>> loops;
        while (!edges.empty()) {
            std::vector<Vec3>& loop = loops.emplace_back();
            for (auto edge = edges.begin(); edge != edges.end();) {
                loop.push_back(edge->first);
                // Copied out before the erase, which destroys the edge it is read from.
                const Vec3 next = edge->second;
                edges.erase(edge);
                // Ends the loop once it is back at its first corner, or where no edge leads on.
                edge = next == loop.front() ? edges.end() : edges.find(next);
            }
        }
        return loops;
    }

private:
    std::multimap<Vec3, Vec3, PointOrder> edges;
};

using Mouth = std::pair<Vec3, Vec3>;

// The first row is walked from front to back and the last from back to front, so that with the
// sides they circle the ramp in one direction.
std::array<Mouth, 2> MouthsOf(const CourseFloor::Ramp& ramp) {
    return {
        {{ramp.rows.front().front(), ramp.rows.front().back()}, {ramp.rows.back().back(), ramp.rows.back().front()}}};
}

/// A mouth may be only a part of a terrace's edge, so that edge is split at the mouth's corners.
void AddTerraceEdge(EdgeSet& edges, Vec3 from, Vec3 to, const CourseFloor& floor) {
    // An edge from 0 to 10 with a mouth between 4 and 6 becomes 0 to 4, 4 to 6 and 6 to 10, and
    // the middle piece cancels against the mouth. The stops are the ramp's own corners, not points
    // worked out on the edge, so the ends match exactly.
    std::vector<Vec3> stops{to};
    for (const CourseFloor::Ramp& ramp : floor.ramps) {
        for (const auto& [left, right] : MouthsOf(ramp)) {
            for (const Vec3& corner : {left, right}) {
                if (corner.y == from.y && DistanceToSegment(Plan(corner), Plan(from), Plan(to)) < ON_EDGE) {
                    stops.push_back(corner);
                }
            }
        }
    }
    std::ranges::sort(stops, {}, [from](Vec3 stop) { return glm::distance(from, stop); });
    for (const Vec3& stop : stops) {
        // Drops pieces without length, which arise where a mouth's corner is also the edge's end
        // or belongs to two mouths.
        if (stop != from) {
            edges.Add(std::exchange(from, stop), stop);
        }
    }
}

void AddRampEdges(EdgeSet& edges, const CourseFloor::Ramp& ramp) {
    for (std::size_t row = 1; row < ramp.rows.size(); ++row) {
        edges.Add(ramp.rows[row - 1].back(), ramp.rows[row].back());
        edges.Add(ramp.rows[row].front(), ramp.rows[row - 1].front());
    }
    for (const auto& [from, to] : MouthsOf(ramp)) {
        edges.Add(from, to);
    }
}

/// A mouth that met no terrace's edge must end in the air, as a jump does.
void CheckLooseMouth(const Mouth& mouth, const FloorMap& map, const SourceLine& where) {
    // To the right of the mouth, away from the ramp, as edges keep the floor on their left.
    const Vec3 outward = Normalized(glm::cross(UP, mouth.second - mouth.first));
    for (int probe = 1; probe < MOUTH_PROBES; ++probe) {
        const Vec3 point = Lerp(mouth.first, mouth.second, static_cast<float>(probe) / MOUTH_PROBES);
        const std::optional<float> height = map.HeightNear(point + outward * MOUTH_PROBE);
        if (height && std::abs(*height - point.y) < MOUTH_STEP) {
            where.Fail(
                fmt::format("the slope ends inside other floor at {:.1f} {:.1f}; keep the lane level until it is clear",
                            point.x, point.z));
        }
    }
}

}  // namespace

std::vector<std::vector<Vec3>> TraceOutlines(const CourseFloor& floor) {
    EdgeSet edges;
    for (const auto& [height, terrace] : floor.terraces) {
        for (const Outline& ring : terrace.region.Rings()) {
            // Starting from the last corner makes the closing edge the first one added.
            Vec2 from = ring.back();
            for (const Vec2& to : ring) {
                AddTerraceEdge(edges, Raised(std::exchange(from, to), height), Raised(to, height), floor);
            }
        }
    }
    for (const CourseFloor::Ramp& ramp : floor.ramps) {
        AddRampEdges(edges, ramp);
    }
    // Waits until the edges of all ramps are in, since a mouth may be cancelled by a ramp that
    // comes later in the list.
    for (const CourseFloor::Ramp& ramp : floor.ramps) {
        for (const Mouth& mouth : MouthsOf(ramp)) {
            if (edges.Has(mouth.first, mouth.second)) {
                CheckLooseMouth(mouth, floor.map, ramp.where);
            }
        }
    }
    return edges.TakeLoops();
}

}  // namespace vantorel
