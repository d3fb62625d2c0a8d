#pragma once

#include "game/match/sources/ReplaysProvider.h"

namespace vantorel {

class RandomStream;

/// What there is for the opponents from the local database to be called and to wear.
struct BotWardrobe {
    /// As the player's collection and the date are now.
    static BotWardrobe Collect();

    /// Only hats are shared, as long as there is enough of the rest.
    void SetReplaysNamesAndCosmetics(const ReplayList& replays, RandomStream& random) const;

    std::vector<std::string> names;
    int ballCount = 0;
    int trailCount = 0;
    int holeEffectCount = 0;
    int avatarCount = 0;
    std::vector<int> unlockedHats;

    /// From 1. The hat of this index comes with the season's pass.
    int month = 0;
};

}  // namespace vantorel
