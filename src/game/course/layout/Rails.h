#pragma once

namespace vantorel {

struct CourseSite;

/// Puts rails round the floor, but for its openings, with the walls that the ball meets.
void BuildRails(const CourseSite& site);

}  // namespace vantorel
