#pragma once

#include <array>

#include "game/match/GameController.h"

namespace vantorel {

/// What has been prepared for the rounds of a match.
struct MatchDataContainer {
    std::array<int, GameController::LEVEL_COUNT> playerSpawnPositions{};
};

}  // namespace vantorel
