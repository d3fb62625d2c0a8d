/*
 * Sets up each course of a match: where the player starts, which replay each opponent plays and
 * which spawn it gets. MatchStarted requests the first course, and OnGameLevelLoaded places
 * everyone when a course is there. The replays are kept by round in matchDataContainer and may
 * arrive before or after their course, so assigning and placing are attempted at both moments and
 * do nothing until their conditions hold. GameController's state and round index decide which
 * round is meant.
 */
#include "game/match/MatchController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Cosmetics.h"
#include "game/match/BoostNerfManager.h"
#include "game/match/OpponentController.h"
#include "game/onboarding/OnboardingController.h"

namespace vantorel {
namespace {

using GameState = GameController::GameState;

constexpr int TUTORIAL_SPAWN = 5;

/// A replay keeps the spawn it was recorded from if it can. Otherwise it gets the lowest that nobody else wants.
void ShareOutSpawns(const ReplayList& replays, int playerSpawn) {
    std::vector<int> taken{playerSpawn};
    const auto isWanted = [&](int spawn) {
        return spawn == playerSpawn ||
               std::ranges::any_of(replays, [spawn](const auto& other) { return other->spawnPositionIndex == spawn; });
    };
    // With the player on 2 and replays that want 2, 4, 4, 0 and 1, the first is moved to 3, the
    // second keeps 4, the third is moved to 5, and the last two keep 0 and 1. A second run changes
    // nothing, because all spawns then differ.
    for (const auto& replay : replays) {
        if (Contains(taken, replay->spawnPositionIndex)) {
            int spawn = 0;
            // This ends at the number of replays at the latest. It runs when two of the wishes,
            // the player's included, coincide, so one number from 0 to that count must be free.
            while (isWanted(spawn)) {
                ++spawn;
            }
            replay->spawnPositionIndex = spawn;
        }
        taken.push_back(replay->spawnPositionIndex);
    }
}

}  // namespace

REGISTER_COMPONENT(MatchController);

void MatchController::Describe(Fields& fields) {
    fields.Add("opponents", opponents);
    fields.Add("onboardingReplayFiles", onboardingReplayFiles);
    fields.Add("develSpawnPos", develSpawnPos);
}

void MatchController::MatchStarted() {
    if (!isSetUpFresh) {
        LoadCloudOpponents();
    }
    // Cleared after the search above, which sets it, so the next match does not reuse these
    // opponents. playingMatch goes up before BoostNerfManager is told, so a boost change raised
    // from then on does not start another search.
    isSetUpFresh = false;
    playingMatch = true;
    SceneController::I->RequestGameLevel(TemporaryStorage::I->GeneratedLevels.front()->sceneName);
    LoadPlayerCosmetics();
    BoostNerfManager::I->MatchStarted();
}

void MatchController::PlayerClaimedRewards() {
    BoostNerfManager& nerfs = *BoostNerfManager::I;
    const int trophies = TemporaryStorage::I->Trophies;
    // Each mark stays once it is reached: 52 trophies set the marks for 5 and 50, and a later fall
    // to 48 leaves both set.
    nerfs.Set5TrophiesNerf(nerfs.Had5TrophiesNerf() || trophies >= 5);
    nerfs.Set50TrophiesNerf(nerfs.Had50TrophiesNerf() || trophies >= 50);
    nerfs.Set100TrophiesNerf(nerfs.Had100TrophiesNerf() || trophies >= 100);
}

void MatchController::GameLevelSelectedDirectly() {
    if (develSpawnPos < 0) {
        RollPlayerStartingPositions();
    } else {
        matchDataContainer.playerSpawnPositions.fill(develSpawnPos);
    }
}

void MatchController::LoadPlayerCosmetics() {
    using Kind = Enums::Customization;
    const TemporaryStorage& storage = *TemporaryStorage::I;
    // A kind for which no item comes back is skipped, and the ball keeps what it had.
    if (const auto* ball = storage.GetCustomization<Ball>(Kind::Ball, -1)) {
        PlayerController::I->LoadBallMaterial(ball->material);
    }
    if (const auto* trail = storage.GetCustomization<Trail>(Kind::Trail, -1)) {
        PlayerController::I->LoadTrail(trail->objectName);
    }
    if (const auto* hat = storage.GetCustomization<Hat>(Kind::Hat, -1)) {
        PlayerController::I->LoadHat(hat->objectName);
    }
}

void MatchController::StopAllReplays() {
    for (OpponentController* opponent : opponents) {
        opponent->StopReplay();
    }
}

bool MatchController::AreOpponentsForThisRoundDownloaded() const {
    const bool areThere = HasRoundItsOpponents();
    Log::Info("AreOpponentsForThisRoundDownloaded{}", areThere ? "True" : "False");
    return areThere;
}

int MatchController::GetSpawnPosIndex() const {
    return matchDataContainer.playerSpawnPositions.at(GameController::GetCurrentRoundIndex());
}

const std::string& MatchController::GetCurrentMatchmakingDebugInfo() const {
    return matchmakingDebugInfo.at(GameController::GetCurrentRoundIndex());
}

void MatchController::Create() {
    I = this;
}

void MatchController::Start() {
    TemporaryStorage::I->LevelsGenerated.Subscribe(this, &MatchController::LoadCloudOpponents);
    SceneController::I->gameLevelLoaded.Subscribe(this, &MatchController::OnGameLevelLoaded);
    BoostNerfManager::I->boostNerfChanged.Subscribe(this, &MatchController::OnBoostNerfChanged);
    OnboardingController::I->OnboardingStageChanged.Subscribe(this, &MatchController::OnStageChanged);
}

void MatchController::OnBoostNerfChanged() {
    if (!playingMatch) {
        LoadCloudOpponents();
    }
}

// The first real match has its courses drawn while the tutorial's stage still runs.
void MatchController::OnStageChanged() {
    if (isTutorialSetUp && !OnboardingController::I->IsTutorialMatch()) {
        LoadCloudOpponents();
    }
}

void MatchController::OnGameLevelLoaded(LevelComponentsContainer& level) {
    Log::Info("Match controller OnGameLevelLoaded : {}", SceneController::I->activeLevelName);
    currentLevelComponents = &level;
    const auto spawn = static_cast<std::size_t>(GetSpawnPosIndex());
    // A course with too few spawns falls back to its BallStartPosition: spawn 5 needs at least six
    // entries. Without that object the ball starts at the origin. The position is set before
    // ResetGame below, which puts the ball back on its tee.
    const Object* start = spawn < level.spawnPositions.size() ? level.spawnPositions[spawn] : level.BallStartPosition;
    PlayerController::I->SetStartPosition(start ? start->WorldPosition() : Vec3(0));
    isPlaceDue = !GameController::I->IsPlayingCustom();
    TryPrepareOpponentsForRound();
    TrySetOpponentStartingPositions();
    PlayerController::I->ActivateIfNotActive();
    CameraController::I->SetHoleCameraTarget(level.BallInHoleCameraTarget);
    GameController::I->ResetGame(true);
    // A directly chosen course does not pass through MatchStarted, so the player's looks are
    // loaded here.
    if (GameController::I->IsPlayingCustom() && !OnboardingController::I->PowerupOnboarding()) {
        CameraController::I->OnGameLevelPresented();
        LoadPlayerCosmetics();
    }
    LevelController::I->UpdateFlyoverFinalPosition();
}

bool MatchController::HasRoundItsOpponents() const {
    const GameState state = GameController::I->gameState;
    // The range relies on the order of GameState. Without this test, Menu, Results and
    // PlayingCustom would be answered with the first round's replays, since their round index is
    // 0.
    const bool isRound = state >= GameState::LoadingFirst && state <= GameState::PlayingThird;
    return isRound && !matchDataContainer.replays.at(GameController::GetCurrentRoundIndex()).empty();
}

void MatchController::TryPrepareOpponentsForRound() {
    Log::Info("TryPrepareOpponentsForRound");
    if (GameController::I->IsGameStateLoading() && HasRoundItsOpponents()) {
        AssignReplaysToOpponents(matchDataContainer.replays.at(GameController::GetCurrentRoundIndex()));
    }
}

void MatchController::AssignReplaysToOpponents(const ReplayList& replays) {
    Log::Info("AssignReplaysToOpponents");
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        // The list must hold at least one replay for each opponent; at() throws on a shorter one.
        opponents[index]->PlayReplay(replays.at(index));
    }
}

void MatchController::TrySetOpponentStartingPositions() {
    Log::Info("TrySetOpponentStartingPositions");
    // While another course loads, currentLevelComponents may still belong to the previous one, so
    // a match waits until loading is over. The tutorial is let through on its stage alone.
    // Whichever comes last, the course or the replays, makes the call that passes.
    const bool isDue =
        OnboardingController::I->IsTutorialMatch() || (playingMatch && !SceneController::I->loadingGameLevel);
    const bool hasSpawns = currentLevelComponents && currentLevelComponents->spawnPositions.size() >= SPAWN_COUNT;
    if (!isDue || !hasSpawns || !GameController::I->IsGameStateLoading() || !HasRoundItsOpponents()) {
        return;
    }
    Log::Info("Do SetOpponentStartingPositions");
    const ReplayList& replays = matchDataContainer.replays.at(GameController::GetCurrentRoundIndex());
    ShareOutSpawns(replays, GetSpawnPosIndex());
    for (std::size_t index = 0; index < opponents.size(); ++index) {
        const Object* spawn = currentLevelComponents->spawnPositions.at(replays.at(index)->spawnPositionIndex);
        opponents[index]->startPosition = spawn->WorldPosition();
        opponents[index]->UpdateStartingPosition();
    }
}

void MatchController::RollPlayerStartingPositions() {
    for (int& spawn : matchDataContainer.playerSpawnPositions) {
        // The rounds are drawn one by one, so the same spawn can come up twice in a match.
        spawn = OnboardingController::I->IsTutorialMatch() ? TUTORIAL_SPAWN : Random::I->Int(0, SPAWN_COUNT);
    }
}

}  // namespace vantorel
