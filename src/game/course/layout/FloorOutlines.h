#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace vantorel {

class CourseFloor;

/// The loops round a floor's terraces and ramps, each with the floor on its left. Throws a ContentError at a ramp whose
/// mouth lies within other floor.
std::vector<std::vector<Vec3>> TraceOutlines(const CourseFloor& floor);

}  // namespace vantorel
