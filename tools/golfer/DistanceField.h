#pragma once

#include <optional>
#include <vector>

#include "game/course/layout/CoursePlan.h"
#include "golfer/CourseSurvey.h"

namespace vantorel {

/// Knows, all over a course's floor, how far the hole is and which way leads there: round whatever stands still, and
/// through the links of the route and its branches. Slow ground counts as longer. It outlives the course it was made
/// from.
class DistanceField {
public:
    /// With `shunsBranches` it leads along the safe route, however much shorter another way is.
    DistanceField(const CoursePlan& plan, const CourseSurvey& survey, float ballRadius, bool shunsBranches = false);

    /// For a ball's centre. None off the floor, and where no way leads to the hole.
    std::optional<float> DistanceAt(Vec3 position) const;

    /// The places that the way passes, up to the hole or the first link, and for at most `length` units.
    std::vector<Vec3> WayFrom(Vec3 position, float length) const;

private:
    static constexpr int NO_SPOT = -1;

    /// Where a ball could lie. A cell of the grid has one for each floor that crosses it.
    struct Spot {
        Vec3 position;
        float slowness = 1;

        /// Zero outside rivers.
        Vec3 flow{0};
        float distance = std::numeric_limits<float>::infinity();

        /// Where the ball rolls on to; none at the hole and at a link.
        int next = NO_SPOT;
    };

    struct Link {
        int from;
        int to;
    };

    void AddSpot(Vec3 position, const CourseSurvey& survey, float ballRadius);
    void Shun(const CoursePlan& plan);
    int Anchor(Vec3 position);
    std::vector<Link> FindLinks(std::span<const Route> ways, float ballRadius);
    void Flood(int hole, const std::vector<Link>& links);

    /// Visits the index of each spot at about that height, in the position's cell and the cells round it.
    template <class Visit>
    void ForEachSpotNear(Vec3 position, Visit visit) const;
    int NearestSpot(Vec3 position) const;

    Vec2 corner;
    glm::ivec2 cells;
    std::vector<Spot> spots;

    /// By cell, row after row, with the end of the last one.
    std::vector<int> firstSpots;
};

}  // namespace vantorel
