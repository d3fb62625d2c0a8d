/*
 * Finds the opponents' replays for a match and hands them to the balls. LoadCloudOpponents
 * discards the earlier search and starts a new one, or reads the tutorial's files instead. The
 * first round is requested alone, then the other two side by side, and a round that comes back
 * empty goes through Retry to another RequestRound. InstallReplays stores what arrives and passes
 * it on if the balls wait for that round, while the first round also gives the opponents their
 * names and looks. The requests share one SetUp, and they stop mattering when currentSetUp points
 * elsewhere.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/data/Constants.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/BoostNerfManager.h"
#include "game/match/MatchController.h"
#include "game/match/MatchmakingStats.h"
#include "game/match/OpponentController.h"
#include "game/match/ShotTargets.h"
#include "game/match/sources/LocalReplaysProvider.h"
#include "game/match/sources/ReplayCloudClient.h"
#include "game/match/sources/TutorialReplays.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/PseudoWorldSpaceController.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/hud/result/ResultRow.h"

namespace vantorel {
namespace {

using GameState = GameController::GameState;

constexpr float RETRY_SECONDS = 2;
constexpr int ATTEMPTS_IN_MENU = 3;

/// By opponent, in seconds. The fourth keeps its own.
constexpr std::array<std::optional<float>, MatchController::OPPONENT_COUNT> TUTORIAL_RESUME_DELAYS = {
    3.5f, 1.0f, 0.5f, std::nullopt, 2.0f};

PlayerForm FormOn(const std::string& levelName) {
    return {MatchmakingStats::I->GetPositionAverage(), MatchmakingStats::I->GetRoundAverage(levelName),
            BoostNerfManager::I->GetBoostNerfTotal()};
}

// Takes the field as a member pointer, so one helper lists the shots and the spawns alike: three
// replays with 3, 4 and 2 shots give "3, 4, 2".
std::string Joined(const ReplayList& replays, int ReplayV1::*field) {
    std::vector<int> values;
    for (const auto& replay : replays) {
        values.push_back((*replay).*field);
    }
    return fmt::to_string(fmt::join(values, ", "));
}

}  // namespace

// Its address serves as the identity of a search: a request compares its own pointer with
// currentSetUp to learn whether it has been superseded. The shared ownership keeps the levels and
// the cloud client alive until the last request has let go.
struct MatchController::SetUp {
    MatchLevels levels;

    /// None when the replays are local.
    std::optional<ReplayCloudClient> cloud;
};

void MatchController::LoadCloudOpponents() {
    const OnboardingController& onboarding = *OnboardingController::I;
    const TemporaryStorage& storage = *TemporaryStorage::I;
    const auto stage = onboarding.Stage();
    Log::Info("LOAD CLoud opponents, onb stage : {} , substage : {} ,trophs: {}", stage ? EnumName(*stage) : "",
              EnumName(onboarding.SubStage()), storage.Trophies.Get());
    RollPlayerStartingPositions();
    // The place has to be recorded before any request starts, because FormOn reads the position
    // average to choose the shot targets.
    RecordPlace();
    matchDataContainer.replays = {};
    currentSetUp = nullptr;
    isTutorialSetUp = onboarding.IsTutorialMatch();
    // Set before the replays are installed, since InstallReplays may clear it again. Without
    // generated levels it stays false, and a search is left to a later call.
    isSetUpFresh = storage.GeneratedLevels.front() != nullptr;
    if (isTutorialSetUp) {
        LoadTutorialReplays();
    } else if (isSetUpFresh) {
        currentSetUp = std::make_shared<SetUp>();
        currentSetUp->levels = storage.GeneratedLevels;
        if (DevelopOptions::I->ReplaysEnv != DevelopOptions::Environments::Local) {
            currentSetUp->cloud.emplace();
        }
        StartRoutine(RequestRounds(currentSetUp));
    }
}

void MatchController::RecordPlace() {
    const Result* table = Loading::I->GetResult();
    // The exchange stands last so that the flag is used up only when there is a table and the
    // state is Results. Further searches from the same results screen then do not record the place
    // twice.
    if (table && GameController::I->gameState == GameState::Results && std::exchange(isPlaceDue, false)) {
        MatchmakingStats::I->SavePlayerPosition(table->GetPlayerResult().LastPosition);
    }
}

void MatchController::LoadTutorialReplays() {
    ReplayList replays = ReadTutorialReplays(onboardingReplayFiles);
    if (replays.empty()) {
        return;
    }
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        float& delay = opponents[index]->onboardingResumeAfterWaitDelay;
        // An opponent without an entry falls back to its present delay, so nothing changes for it.
        delay = TUTORIAL_RESUME_DELAYS.at(index).value_or(delay);
    }
    InstallReplays(0, std::move(replays));
    IntroduceOpponents(true);
}

Routine MatchController::RequestRounds(std::shared_ptr<SetUp> setUp) {
    Routine first = RequestRound(setUp, 0, 1);
    // The wait covers one attempt. If that finds nobody, the retry runs as a routine of its own,
    // and the other rounds are not held up.
    co_await first;
    for (int round = 1; round < GameController::LEVEL_COUNT; ++round) {
        StartRoutine(RequestRound(setUp, round, 1));
    }
}

// A request that has been superseded runs to its end: stopping it would make the frame wait for its thread.
Routine MatchController::RequestRound(std::shared_ptr<SetUp> setUp, int round, int attempt) {
    if (setUp != currentSetUp) {
        co_return;
    }
    const std::string levelName = setUp->levels.at(round)->sceneName;
    const PlayerForm form = FormOn(levelName);
    Log::Info("Matchmaking avg position: {}", form.positionAverage);
    // Drawn anew on each attempt, so a retry may ask for other shot counts than the request that
    // failed.
    const ReplaysProvider::ShotTargets targets = GetMatchmakingShots(form, *Random::I);

    ReplayList replays;
    ReplaysProvider* local = object->Get<LocalReplaysProvider>();
    auto& cloud = setUp->cloud;
    // The pointer leads into setUp, which this routine keeps alive during the download.
    ReplaysProvider* source = cloud ? &*cloud : local;
    Routine download = source->DownloadReplaysForLevel(
        levelName, targets, matchDataContainer.playerSpawnPositions.at(round), TemporaryStorage::I->Trophies,
        [&replays](ReplayList loaded) { replays = std::move(loaded); }, [] {});
    co_await download;
    // The search may have been replaced during the download. Its replays belong to other levels or
    // an older draw of spawns and must not reach the container.
    if (setUp != currentSetUp) {
        co_return;
    }
    if (replays.empty()) {
        StartRoutine(Retry(setUp, round, attempt + 1));
        co_return;
    }
    Log::Info("Replays round {} downloaded", round + 1);
    InstallReplays(round, std::move(replays));
    if (round == 0) {
        // Replays can be there although the cloud client reports an error, so the listeners are
        // told of it separately. Local replays count as free of error.
        IntroduceOpponents(!cloud || !cloud->isError());
    }
    LogMatchmaking(levelName, round, targets);
}

Routine MatchController::Retry(std::shared_ptr<SetUp> setUp, int round, int attempt) {
    Log::Info("No opponents round {} found, trying again", round);
    co_await RealSeconds(RETRY_SECONDS);
    // Attempts 2 and 3 follow after 2 seconds each, even in the menu; attempt 4 and later ones
    // wait until a match is being played. A superseded search is let through as well, and
    // RequestRound then returns at once.
    co_await Until([&] { return attempt <= ATTEMPTS_IN_MENU || playingMatch || setUp != currentSetUp; });
    StartRoutine(RequestRound(setUp, round, attempt));
}

// The balls are only touched while they wait for this very round.
void MatchController::InstallReplays(int round, ReplayList replays) {
    matchDataContainer.replays.at(round) = std::move(replays);
    const GameState state = GameController::I->gameState;
    const bool areWaiting =
        GameController::I->IsGameStateLoading() || state == GameState::Menu || state == GameState::Results;
    // In the menu and the results the index is 0, so the first round's replays go to the balls at
    // once. Those of later rounds are usually just stored, and TryPrepareOpponentsForRound picks
    // them up when their course loads. First-round replays that come too late for the balls leave
    // the next match to begin with a new search.
    if (areWaiting && round == GameController::GetCurrentRoundIndex()) {
        AssignReplaysToOpponents(matchDataContainer.replays.at(round));
        TrySetOpponentStartingPositions();
    } else if (round == 0) {
        isSetUpFresh = false;
    }
}

void MatchController::IntroduceOpponents(bool withoutError) {
    AssignNamesToOpponents();
    for (OpponentController* opponent : opponents) {
        opponent->ResetGems();
        opponent->LoadCosmetics();
    }
    // Raised last, so that listeners find the names assigned and the looks requested.
    opponentsFirstroundLoadedEvent.Raise(withoutError);
}

void MatchController::AssignNamesToOpponents() {
    std::vector<std::string> used{TemporaryStorage::I->Name.Get()};
    const auto names = Constants::Names();
    const ReplayList& replays = matchDataContainer.replays.front();
    // A name that the player or an earlier opponent already has is replaced by one drawn from the
    // list. The new name is written into the first round's replay itself.
    for (int index = 0; index < std::ssize(replays); ++index) {
        std::string& name = replays[index]->playerName;
        if (Contains(used, name)) {
            name = Random::I->Pick(names);
        }
        used.push_back(name);
        PseudoWorldSpaceController::I->SetOpponentName(index, name);
    }
}

void MatchController::LogMatchmaking(const std::string& levelName, int round,
                                     const ReplaysProvider::ShotTargets& targets) {
    const PlayerForm form = FormOn(levelName);
    // Read from the container after InstallReplays, so the spawns in the log include any that
    // ShareOutSpawns has changed.
    const ReplayList& replays = matchDataContainer.replays.at(round);
    const std::string wanted = fmt::to_string(fmt::join(targets, ", "));
    const std::string shots = Joined(replays, &ReplayV1::shots);
    Log::Info("Matchmaking {} avg pos: {} , shots avg: {} , modif: {} -> {} got {}", levelName, form.positionAverage,
              form.roundAverage, form.boostNerf, wanted, shots);
    Log::Info("Player spawn pos: {} oppoents: {}", matchDataContainer.playerSpawnPositions.at(round),
              Joined(replays, &ReplayV1::spawnPositionIndex));
    matchmakingDebugInfo.at(round) =
        fmt::format("Avg position:       {}({})\nLevel avg shots: {}\nMatchmaking:     {}\nReplays:                {}",
                    form.positionAverage, form.boostNerf, form.roundAverage, wanted, shots);
}

}  // namespace vantorel
