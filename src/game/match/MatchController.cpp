#include "game/match/MatchController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Cosmetics.h"
#include "game/match/BoostNerfManager.h"
#include "game/match/OpponentController.h"
#include "game/onboarding/OnboardingController.h"

namespace vantorel {
namespace {

constexpr int TUTORIAL_SPAWN = 5;

}  // namespace

REGISTER_COMPONENT(MatchController);

void MatchController::Describe(Fields& fields) {
    fields.Add("opponents", opponents);
    fields.Add("develSpawnPos", develSpawnPos);
}

void MatchController::LoadCloudOpponents() {
    RollPlayerStartingPositions();
}

void MatchController::MatchStarted() {
    playingMatch = true;
    SceneController::I->RequestGameLevel(TemporaryStorage::I->GeneratedLevels.front()->sceneName);
    LoadPlayerCosmetics();
}

void MatchController::PlayerClaimedRewards() {
    BoostNerfManager& nerfs = *BoostNerfManager::I;
    const int trophies = TemporaryStorage::I->Trophies;
    nerfs.Set5TrophiesNerf(nerfs.Had5TrophiesNerf || trophies >= 5);
    nerfs.Set50TrophiesNerf(nerfs.Had50TrophiesNerf || trophies >= 50);
    nerfs.Set100TrophiesNerf(nerfs.Had100TrophiesNerf || trophies >= 100);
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
}

void MatchController::OnGameLevelLoaded(LevelComponentsContainer& level) {
    Log::Info("Match controller OnGameLevelLoaded : {}", SceneController::I->activeLevelName);
    currentLevelComponents = &level;
    const auto spawn = static_cast<std::size_t>(GetSpawnPosIndex());
    const Object* start = spawn < level.spawnPositions.size() ? level.spawnPositions[spawn] : level.BallStartPosition;
    PlayerController::I->SetStartPosition(start ? start->WorldPosition() : Vec3(0));
    PlayerController::I->ActivateIfNotActive();
    CameraController::I->SetHoleCameraTarget(level.BallInHoleCameraTarget);
    GameController::I->ResetGame(true);
    if (GameController::I->IsPlayingCustom() && !OnboardingController::I->PowerupOnboarding()) {
        CameraController::I->OnGameLevelPresented();
        LoadPlayerCosmetics();
    }
    LevelController::I->UpdateFlyoverFinalPosition();
}

void MatchController::RollPlayerStartingPositions() {
    const bool isTutorial = OnboardingController::I->Stage() == OnboardingStage::ShotsAndTimeout;
    for (int& spawn : matchDataContainer.playerSpawnPositions) {
        spawn = isTutorial ? TUTORIAL_SPAWN : Random::I->Int(0, SPAWN_COUNT);
    }
}

}  // namespace vantorel
