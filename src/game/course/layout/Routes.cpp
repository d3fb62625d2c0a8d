/*
 * Samples the drawn lines of the route and its branches into points on the floor and gives each
 * point the distance still to go to the hole. The main route is laid and measured first, since a
 * branch takes over the remaining distance of the route point it joins.
 */
#include "game/course/layout/Routes.h"

namespace vantorel {
namespace {

constexpr float END_TOLERANCE = 1;
constexpr float JOIN_TOLERANCE = 4;

Route Lay(const std::vector<LineDesign>& stretches, const FloorMap& floor) {
    Route route;
    for (const LineDesign& stretch : stretches) {
        // Marks the last point of the stretch before: the step from there leads to the next
        // stretch, not along a drawn line.
        if (!route.empty()) {
            route.back().isLink = true;
        }
        // Keeps steps below 1: a length of 7.5 gives 9 points, 8 steps of about 0.94.
        for (const Vec3& point : FollowFloor(stretch, 2 + static_cast<int>(stretch.Line().Length()), floor)) {
            route.push_back({point});
        }
    }
    return route;
}

void Measure(Route& route, float remainingAtEnd) {
    route.back().remaining = remainingAtEnd;
    // Works back from the end, adding up straight steps: steps of 3 and 4 with 0 at the end give
    // 7, 4 and 0.
    for (std::size_t index = route.size() - 1; index > 0; --index) {
        route[index - 1].remaining =
            route[index].remaining + glm::distance(route[index - 1].position, route[index].position);
    }
}

}  // namespace

std::vector<Vec3> FollowFloor(const LineDesign& design, int count, const FloorMap& floor) {
    const CenterLine line = design.Line();
    std::vector<Vec3> points{Drop(design.points.front(), floor, design.where)};
    for (int index = 1; index < count; ++index) {
        const float along = line.Length() * static_cast<float>(index) / static_cast<float>(count - 1);
        // Passes on the height of the previous point, so that a way over stacked floors has its
        // own level to go by.
        points.push_back(Drop({line.At(along), points.back().y}, floor, design.where));
    }
    return points;
}

void LayRoutes(const CourseDesign& design, CoursePlan& plan) {
    plan.route = Lay(design.route, plan.floor);
    if (glm::distance(plan.route.front().position, plan.tee) > END_TOLERANCE) {
        design.route.front().where.Fail("the route must begin at the tee");
    }
    if (glm::distance(plan.route.back().position, plan.hole) > END_TOLERANCE) {
        design.route.back().where.Fail("the route must end in the hole");
    }
    Measure(plan.route, 0);

    for (const BranchDesign& branch : design.branches) {
        Route& way = plan.branches.emplace_back(Lay(branch.stretches, plan.floor));
        const auto gap = [&way](const RoutePoint& point) { return glm::distance(point.position, way.back().position); };
        const RoutePoint& joint = *std::ranges::min_element(plan.route, {}, gap);
        if (gap(joint) > JOIN_TOLERANCE) {
            branch.where.Fail("a branch must end on the route");
        }
        // The gap counts as part of the way: joining 1.5 short of a point with 20 remaining gives
        // 21.5 at the branch's end.
        Measure(way, joint.remaining + gap(joint));
    }
}

}  // namespace vantorel
