#pragma once

#include "engine/render/world/FloorCover.h"
#include "game/course/layout/RailRuns.h"

namespace vantorel {

/// The floor's slab, for leaving out what it hides: its tops are the turf, the pond beds and the strips under the solid
/// rails, and its sides run along every edge; only the cup is open.
FloorCover SlabCover(const CourseFloor& floor, const std::vector<RailRun>& runs);

}  // namespace vantorel
