#pragma once

#include <array>

#include "game/match/GameController.h"
#include "game/match/sources/ReplaysProvider.h"

namespace vantorel {

/// What has been prepared for the rounds of a match.
struct MatchDataContainer {
    /// By round; empty until that round's opponents have come.
    std::array<ReplayList, GameController::LEVEL_COUNT> replays;
    std::array<int, GameController::LEVEL_COUNT> playerSpawnPositions{};
};

}  // namespace vantorel
