#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/match/MatchDataContainer.h"

namespace vantorel {

class LevelComponentsContainer;
class OpponentController;

/// Prepares the players of a match and places them on each of its courses. Finding the opponents is in
/// MatchControllerSetUp.cpp.
class MatchController final : public Component {
public:
    static constexpr int OPPONENT_COUNT = ReplaysProvider::OPPONENT_COUNT;
    static constexpr int SPAWN_COUNT = ReplaysProvider::SPAWN_COUNT;

    static inline Ref<MatchController> I;

    void Describe(Fields& fields) override;

    /// Looks for opponents on the generated levels, in place of all earlier ones. A round that gets none is asked for
    /// again a few times, and then for as long as a match is being played.
    void LoadCloudOpponents();
    void MatchStarted();
    void MatchEnded() { playingMatch = false; }
    void PlayerClaimedRewards();
    void GameLevelSelectedDirectly();
    void LoadPlayerCosmetics();
    void StopAllReplays();

    /// False outside the rounds of a match.
    bool AreOpponentsForThisRoundDownloaded() const;
    int GetSpawnPosIndex() const;
    const std::string& GetCurrentMatchmakingDebugInfo() const;

    MatchDataContainer matchDataContainer;
    std::vector<Ref<OpponentController>> opponents;

    /// The player's spawn on a directly chosen course; negative for a random one.
    int develSpawnPos = -1;
    Ref<LevelComponentsContainer> currentLevelComponents;
    bool playingMatch = false;

    /// The opponents have their names and their looks. With whether they came without an error.
    Event<bool> opponentsFirstroundLoadedEvent;

private:
    /// One search for the opponents of a match, which its requests share.
    struct SetUp;

    void Create() override;
    void Start() override;

    void OnBoostNerfChanged();
    void OnStageChanged();
    void OnGameLevelLoaded(LevelComponentsContainer& level);
    bool HasRoundItsOpponents() const;
    void TryPrepareOpponentsForRound();
    void AssignReplaysToOpponents(const ReplayList& replays);
    void TrySetOpponentStartingPositions();
    void RollPlayerStartingPositions();

    void RecordPlace();
    void LoadTutorialReplays();
    Routine RequestRounds(std::shared_ptr<SetUp> setUp);
    Routine RequestRound(std::shared_ptr<SetUp> setUp, int round, int attempt);
    Routine Retry(std::shared_ptr<SetUp> setUp, int round, int attempt);
    void InstallReplays(int round, ReplayList replays);
    void IntroduceOpponents(bool withoutError);
    void AssignNamesToOpponents();
    void LogMatchmaking(const std::string& levelName, int round, const ReplaysProvider::ShotTargets& targets);

    std::vector<std::string> onboardingReplayFiles;
    std::array<std::string, GameController::LEVEL_COUNT> matchmakingDebugInfo;

    /// The replies to any other are dropped. Null for the tutorial match, which asks nobody.
    std::shared_ptr<SetUp> currentSetUp;
    bool isTutorialSetUp = false;

    /// What is prepared can serve the next match. Otherwise that match begins with a new search.
    bool isSetUpFresh = false;

    /// The match that was played last has not had its place recorded.
    bool isPlaceDue = false;
};

}  // namespace vantorel
