#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/match/MatchDataContainer.h"

namespace vantorel {

class LevelComponentsContainer;
class OpponentController;

/// Prepares the players of a match and places them on each of its courses.
class MatchController final : public Component {
public:
    static constexpr int OPPONENT_COUNT = 5;
    static constexpr int SPAWN_COUNT = OPPONENT_COUNT + 1;

    static inline Ref<MatchController> I;

    void Describe(Fields& fields) override;

    void LoadCloudOpponents();
    void MatchStarted();
    void PlayerClaimedRewards();
    void GameLevelSelectedDirectly();
    void LoadPlayerCosmetics();
    void StopAllReplays();

    int GetSpawnPosIndex() const;
    const std::string& GetCurrentMatchmakingDebugInfo() const;

    MatchDataContainer matchDataContainer;
    std::vector<Ref<OpponentController>> opponents;

    /// The player's spawn on a directly chosen course; negative for a random one.
    int develSpawnPos = -1;
    Ref<LevelComponentsContainer> currentLevelComponents;
    bool playingMatch = false;

private:
    void Create() override;
    void Start() override;

    void OnGameLevelLoaded(LevelComponentsContainer& level);
    void RollPlayerStartingPositions();

    std::array<std::string, GameController::LEVEL_COUNT> matchmakingDebugInfo;
};

}  // namespace vantorel
