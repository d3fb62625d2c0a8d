#pragma once

#include "game/course/layout/CourseDesign.h"

namespace vantorel {

/// Lays the route and its branches on a plan's floor, whose tee and hole are known. Throws a ContentError where a way
/// leaves the floor, or does not begin or end where it must.
void LayRoutes(const CourseDesign& design, CoursePlan& plan);

/// `count` places on the floor, evenly spread along a line. Throws a ContentError where it leaves the floor.
std::vector<Vec3> FollowFloor(const LineDesign& design, int count, const FloorMap& floor);

}  // namespace vantorel
