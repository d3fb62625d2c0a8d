#pragma once

namespace vantorel {

struct CourseSite;

/// Makes the floor solid and visible: turf, pond beds, bridges, islands, the pillars below and the rewind volumes.
void BuildGround(const CourseSite& site);

}  // namespace vantorel
