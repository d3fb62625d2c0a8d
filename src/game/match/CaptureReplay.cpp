/*
 * Records the player's round and, shortly after the ball drops, writes it to a file, uploads it,
 * or does both. The end of the start countdown opens a new record, game events and PhysicsStep add
 * to it while capturing is set, and OnBallInHole starts the routine that closes and stores it.
 * Event times come from the same round clock, so they can be lined up with the sampled moves.
 */
#include "game/match/CaptureReplay.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Club.h"
#include "game/match/MatchController.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/match/replay/ReplayParameters.h"
#include "game/match/sources/ReplayCloudClient.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;

// Capturing goes on during this wait, so the record also holds what the ball does just after it
// drops.
constexpr float SECONDS_AFTER_HOLE = 0.5f;
constexpr int LEAST_NAME_NUMBER = 1000;
constexpr int MOST_NAME_NUMBER = 9999;

// Room made ahead for the record, so that taking a sample does not allocate in the steps of a round: the moves of a
// long round, and some ten seconds of rolling for each move, sampled every other step.
constexpr std::size_t MOVES_RESERVED = 32;
// Neither number is a limit: a longer round or move makes its vector allocate again.
constexpr std::size_t SAMPLES_RESERVED = 256;

/// These rounds are staged, and would make poor opponents.
bool IsGuidedRound() {
    const OnboardingController& onboarding = *OnboardingController::I;
    return onboarding.Stage() == OnboardingStage::Controls || onboarding.Stage() == OnboardingStage::ShotsAndTimeout ||
           onboarding.PowerupOnboarding();
}

void NotePlayer(ReplayV1& replay) {
    const TemporaryStorage& storage = *TemporaryStorage::I;
    replay.playerName = storage.Name;
    replay.club = storage.GetCustomization(Kind::Club);
    replay.ballSkin = storage.GetCustomization(Kind::Ball);
    replay.trail = storage.GetCustomization(Kind::Trail);
    replay.holeEffect = storage.GetCustomization(Kind::HoleEffect);
    replay.hat = storage.GetCustomization(Kind::Hat);
    replay.avatar = storage.GetSelectedAvatarIndex();
    replay.trophies = storage.Trophies;
    replay.passPurchased = storage.PassPurchased;
    // Without a selected club, the level and parts keep the defaults of the record.
    if (const Club* club = storage.GetCustomization<Club>(Kind::Club, -1)) {
        replay.clubLevel = club->level;
        replay.clubParts = club->parts;
    }
}

// Reads the player anew at the time of the upload instead of taking the values noted when the
// round began.
ReplayParameters UploadParameters() {
    ReplayV1 player;
    NotePlayer(player);
    return {.levelName = SceneController::I->activeLevelName,
            .shots = GameController::I->GetRoundShots(),
            .spawnPosition = MatchController::I->GetSpawnPosIndex(),
            .club = player.club,
            .clubLevel = player.clubLevel,
            .trophies = player.trophies,
            .passPurchased = player.passPurchased,
            .playerName = player.playerName,
            .dataType = ReplayV1::TYPE_NAME};
}

// Joins spawn index, level, UTC time and a random number. The number tells apart recordings of one
// level and spawn that end in the same second.
std::string RecordingName() {
    return fmt::format("{}_{}_{}_{}", MatchController::I->GetSpawnPosIndex(), SceneController::I->activeLevelName,
                       FormatUtc(Clock::I->Now(), "%Y-%m-%d_%H-%M-%S"),
                       Random::I->Int(LEAST_NAME_NUMBER, MOST_NAME_NUMBER + 1));
}

void SaveToFile(const std::string& fileName, const ReplayV1& replay) {
    const std::filesystem::path path = Device::I->DataFolder() / CaptureReplay::FOLDER / fileName;
    if (!WriteFile(path, ReplayCodec::ToFile(fileName, replay))) {
        Log::Error("The recording {} cannot be written", path.string());
    }
}

}  // namespace

REGISTER_COMPONENT(CaptureReplay);

void CaptureReplay::Describe(Fields& fields) {
    fields.Add("capture", capture);
    fields.Add("frameSkip", frameSkip);
    fields.Add("saveLocal", saveLocal);
}

void CaptureReplay::PlayerEmoted(const Emote& emote) {
    if (capturing) {
        replay->emoteEvents.emplace_back(GetElapsedPlayTime(), TemporaryStorage::I->GetEmote(&emote));
    }
}

void CaptureReplay::PlayerRewound() {
    if (capturing) {
        replay->rewindEvents.emplace_back(GetElapsedPlayTime());
    }
}

// Only leaves a note; the next sampled PhysicsStep acts on it. Hits after the first move are
// ignored.
void CaptureReplay::OnHitSomething() {
    if (capturing && IsInFirstMove()) {
        hitSomething = true;
    }
}

float CaptureReplay::GetElapsedPlayTime() const {
    return LevelController::I->GetRoundGameplayTime();
}

void CaptureReplay::Create() {
    I = this;
}

void CaptureReplay::Start() {
    UIController::I->levelStartCountdownDoneEvent.Subscribe(this, &CaptureReplay::OnLevelStartCountdownDone);
    HoleController::I->ballInHole.Subscribe(this, &CaptureReplay::OnBallInHole);
    PlayerController::I->GetShootBallEvent().Subscribe(this, &CaptureReplay::PlayerShot);
    PlayerController::I->GetBallWentIdleEvent().Subscribe(this, &CaptureReplay::OnBallWentIdle);
    // A round that goes without the ball in the hole is never stored. Its ball waits at the tee, neither rolling nor
    // at rest, and would be sampled for as long as the menu shows.
    SceneController::I->gameLevelWillUnload.Subscribe(this, [this] { capturing = false; });
}

void CaptureReplay::PhysicsStep() {
    if (!capturing) {
        return;
    }
    const PlayerController& player = *PlayerController::I;
    // Rest closes the open move, so the next rolling sample begins a new one.
    if (player.IsIdle()) {
        isMoveOpen = false;
        return;
    }
    // With frameSkip on, each sample sets this flag and the next rolling step clears it and
    // returns: steps 1, 3 and 5 are sampled, 2 and 4 are not.
    if (std::exchange(doFrameSkip, false)) {
        return;
    }
    // Splits the first move at its first hit: closing it here makes the lines below open a second
    // move in the same step. With two moves in the record, IsInFirstMove is false and later hits
    // split nothing.
    if (std::exchange(hitSomething, false) && IsInFirstMove()) {
        isMoveOpen = false;
    }
    if (!std::exchange(isMoveOpen, true)) {
        MoveEvent& move = replay->moveEvents.emplace_back(GetElapsedPlayTime());
        move.positions.reserve(SAMPLES_RESERVED);
        move.rotations.reserve(SAMPLES_RESERVED);
    }
    // A move is sure to exist here, because isMoveOpen is true only after one was added to this
    // record.
    replay->moveEvents.back().positions.push_back(player.GetPlayerPosition());
    replay->moveEvents.back().rotations.push_back(player.GetPlayerRotation());
    doFrameSkip = frameSkip;
}

void CaptureReplay::OnLevelStartCountdownDone() {
    // Decided at the start of the round, so onboarding that moves on before the ball drops does
    // not change it.
    upload = !IsGuidedRound();
    if (!capture) {
        return;
    }
    capturing = true;
    // A flag left over from the last round would make PhysicsStep use the last move of an empty
    // list.
    isMoveOpen = false;
    // A new object instead of a cleared one, because an upload of the previous round may still
    // hold the old record.
    replay = std::make_shared<ReplayV1>();
    replay->moveEvents.reserve(MOVES_RESERVED);
    replay->spawnPositionIndex = MatchController::I->GetSpawnPosIndex();
    replay->frameSkipped = frameSkip;
    replay->levelName = SceneController::I->activeLevelName;
    NotePlayer(*replay);
}

void CaptureReplay::OnBallInHole() {
    if (capturing) {
        replay->timeToHole = GetElapsedPlayTime();
        // The routine clears capturing only after its wait, so PhysicsStep keeps sampling until
        // then.
        StartRoutine(StopCaptureAndSaveReplay());
    }
}

void CaptureReplay::PlayerShot() {
    if (capturing) {
        replay->shootEvents.emplace_back(GetElapsedPlayTime());
    }
}

void CaptureReplay::OnBallWentIdle() {
    if (capturing) {
        replay->idleEvents.emplace_back(GetElapsedPlayTime());
    }
}

void CaptureReplay::NotePowerup(ReplayEventType type, bool onOffState) {
    if (capturing) {
        replay->powerupEvents.emplace_back(GetElapsedPlayTime(), type, onOffState);
    }
}

// True from the first sample until the ball rests or the first hit splits the move.
bool CaptureReplay::IsInFirstMove() const {
    return isMoveOpen && replay->moveEvents.size() == 1;
}

Routine CaptureReplay::StopCaptureAndSaveReplay() {
    co_await Seconds(SECONDS_AFTER_HOLE);
    capturing = false;
    const std::string name = RecordingName();
    if (saveLocal) {
        SaveToFile(name + ReplayCodec::FILE_EXTENSION, *replay);
    }
    // The upload needs both the remote setting and an unguided round; the local file depends on
    // neither.
    if (CloudAssetsConfig::I->CaptureReplays && upload) {
        StartRoutine(SaveToCloud(name, replay));
    }
}

// Takes the name and the shared pointer by value, so the coroutine keeps its own copies after the
// caller has ended and a new round has replaced the record.
Routine CaptureReplay::SaveToCloud(std::string name, std::shared_ptr<ReplayV1> record) {
    const ReplayParameters parameters = UploadParameters();
    record->shots = parameters.shots;
    ReplayCloudClient client;
    Routine sending = client.UploadFile(name, *record, parameters);
    // The client and the record stay alive in this coroutine while the upload runs, and the error
    // is read only once it has ended.
    co_await sending;
    if (client.isError()) {
        Log::Error("{}", client.error);
    } else {
        Log::Info("File sync success: {}", name);
    }
}

}  // namespace vantorel
