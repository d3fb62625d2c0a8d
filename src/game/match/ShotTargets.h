#pragma once

#include "game/match/sources/ReplaysProvider.h"

namespace vantorel {

class RandomStream;

/// Of six players, counted from 1.
inline constexpr float MIDDLE_PLACE = 3.5f;

/// What the choice of a round's opponents goes by.
struct PlayerForm {
    float positionAverage = MIDDLE_PLACE;
    float roundAverage = 0;
    float boostNerf = 0;
};

/// Three opponents play worse than the player's average by as much as the player places below the middle, or better
/// by as much as above it. The other two play about as the player does.
ReplaysProvider::ShotTargets GetMatchmakingShots(const PlayerForm& form, RandomStream& random);

}  // namespace vantorel
