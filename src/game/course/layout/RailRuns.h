#pragma once

#include "game/course/layout/CourseFloor.h"

namespace vantorel {

enum class RailKind { Solid, Wooden, None };

/// A stretch of the floor's edge with one kind of rail. The floor is on its left.
struct RailRun {
    bool IsLoop() const { return path.front() == path.back(); }

    /// The step away from the floor at a point that keeps a distance of 1 from both of its edges.
    Vec3 Outward(std::size_t index) const;

    RailKind kind = RailKind::Solid;
    std::vector<Vec3> path;
};

/// Divides the floor's outlines at the openings, fences, bridges and open lane ends.
std::vector<RailRun> FindRailRuns(const CourseDesign& design, const CourseFloor& floor);

}  // namespace vantorel
