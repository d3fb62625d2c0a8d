#pragma once

#include <algorithm>

#include "game/course/layout/LevelComponentsContainer.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "support/BakedRounds.h"

namespace vantorel {

/// Sends the opponents off on the course's longest baked rounds, so that their balls keep rolling for a long while.
/// Each starts on its own spawn, as in a match. Gives how many went: a course outside the pool has no rounds.
inline int SendOpponentsOff(const std::string& course) {
    std::vector<ReplayV1> rounds = BakedRounds(course);
    std::ranges::sort(rounds, std::greater{}, &ReplayV1::timeToHole);
    const LevelComponentsContainer& level = *SceneController::I->CurrentLevel();
    const std::vector<Ref<OpponentController>>& opponents = MatchController::I->opponents;
    for (std::size_t index = 0; index < opponents.size() && index < rounds.size(); ++index) {
        OpponentController& opponent = *opponents[index];
        opponent.PlayReplay(std::make_shared<ReplayV1>(rounds[index]));
        opponent.startPosition = level.spawnPositions.at(index + 1)->WorldPosition();
        opponent.UpdateStartingPosition();
        opponent.LoadCosmetics();
        opponent.ContinueReplay();
    }
    return static_cast<int>(std::min(opponents.size(), rounds.size()));
}

}  // namespace vantorel
