#pragma once

#include <vector>

#include "opponents/Studio.h"

/// Decides which rounds are played, until there are those that a match needs.
namespace vantorel::Casting {

/// From every spawn, and of every number of shots from the golfer's best to the most. A course on which that cannot be
/// had in reasonable time gives what there is.
std::vector<ReplayV1> CourseRounds(Studio& studio);

/// At least 40 rounds over all six spawns, and every number of shots from the best to the most.
bool IsComplete(const std::vector<ReplayV1>& rounds);

/// Whether the ball turns sharply on its way, as it does off a wall.
bool MeetsAWall(const MoveEvent& move);

/// A round of exactly that many shots, each of which is one move, the first off no wall. Throws a std::runtime_error if
/// none comes about.
ReplayV1 TutorialRound(Studio& studio, int spawn, int shots);

}  // namespace vantorel::Casting
