#pragma once

#include "game/data/definitions/Club.h"
#include "game/data/machine/LevelDraw.h"

namespace vantorel {

/// Of the clubs that are best on one of the courses, the one that ranks highest over all three. A tie goes to a club
/// that is good at one of their worlds, then to the rarer one. Null without clubs.
Club* ChooseClub(const std::vector<Club*>& owned, const MatchLevels& levels);

}  // namespace vantorel
