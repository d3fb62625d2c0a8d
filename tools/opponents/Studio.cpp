/*
 * Plays and records rounds in a running game, advancing it frame by frame. Each Record loads the
 * course anew, equips the club and then alternates between waiting for the turn, idling as a
 * person would and putting. Once the ball is holed and the capture has ended, it copies the
 * recorder's replay and completes it. The game's state sits in singletons that outlive a take, so
 * Load and Equip have to set up afresh what the last one left.
 */
#include "opponents/Studio.h"

#include <fmt/format.h>

#include "engine/scene/GameTime.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/Constants.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/CaptureReplay.h"
#include "game/match/MatchController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

constexpr int MOST_LOADING_FRAMES = 600;

// For each shot.
constexpr float EMOTE_CHANCE = 0.06f;
constexpr float POWERUP_CHANCE = 0.04f;
constexpr std::array POWERUPS{&PlayerController::SetJumpActive, &PlayerController::SetGhostActive,
                              &PlayerController::SetSuperAimActive};

/// The first of the list, which every player has.
constexpr int COMMON_EMOTES = 6;

/// About what the ring takes to appear and the finger to pull it.
constexpr float PULL_SECONDS = 0.3f;

/// Only physics steps matter to a resting ball, so several of them can share a frame.
constexpr float DAWDLING_TIME_SCALE = 12;

// Feeds each letter through a generator step, so the order of letters counts as well as their
// values. The cast gives the same seed whether char is signed or not.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const char letter : name) {
        seed = RandomStream(seed + static_cast<unsigned char>(letter)).Next();
    }
    return seed;
}

// Ends silently when the frames run out, which is why the constructor and Load test for the result
// themselves.
void RunUntil(Game& game, bool (*condition)()) {
    for (int frame = 0; frame < MOST_LOADING_FRAMES && !condition(); ++frame) {
        game.RunFrame();
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so the course is in place before its
// name is turned into the seed, and the golfer's seed is the first number drawn from the stream.
Studio::Studio(const GameLaunch& launch, std::string name)
    : course(std::move(name)), random(SeedOf(course)), game(launch), golfer(game, random.Next()) {
    OnboardingController::I->SetLastStage(OnboardingStage::OnboardingFinished);
    RunUntil(game, [] { return UIController::I != nullptr; });
    if (!UIController::I) {
        throw std::runtime_error("the match's scene did not load");
    }
    // There are no opponents to fetch yet.
    TemporaryStorage::I->LevelsGenerated.Unsubscribe(MatchController::I);
    MatchController::I->StopRoutines();
}

std::optional<ReplayV1> Studio::Record(const Take& take) {
    Load(take.spawn);
    Equip(take.standing);
    golfer.skill = take.skill;
    // PrepareShot spends the aiming time from the take's own skill; left in the golfer's copy, it
    // would be spent twice.
    golfer.skill.leastAimSeconds = golfer.skill.mostAimSeconds = 0;
    // The turn is awaited before the count is checked, so the last allowed shot also plays out:
    // with three shots, AwaitTurn is called a fourth time before the loop gives up.
    for (int shots = 0; golfer.AwaitTurn() && shots < take.mostShots; ++shots) {
        PrepareShot(take);
        golfer.Putt();
    }
    if (!LevelController::I->playerInHole) {
        return std::nullopt;
    }
    RunUntil(game, [] { return !CaptureReplay::I->capturing; });

    // A copy, so the changes below leave the recorder's replay alone.
    ReplayV1 replay = *CaptureReplay::I->replay;
    replay.shots = GameController::I->GetRoundShots();
    replay.trophies = take.standing.trophies;
    const auto names = Constants::Names();
    replay.playerName = random.Pick(names);
    return replay;
}

// The whole flyover is played, so the obstacles stand as they do when a match's round starts.
void Studio::Load(int spawn) {
    MatchController::I->develSpawnPos = spawn;
    UIController::I->OnLevelSelected(course);
    RunUntil(game, [] { return !SceneController::I->loadingGameLevel; });
    if (!SceneController::I->CurrentLevel()) {
        throw std::runtime_error(fmt::format("the course {} did not load", course));
    }
}

void Studio::Equip(const Standing& standing) {
    TemporaryStorage& storage = *TemporaryStorage::I;
    Club& club = *storage.GetCustomization<Club>(Enums::Customization::Club, standing.club);
    // The club belongs to the storage and keeps the level of an earlier take, so it is cleared
    // before it is upgraded.
    club.level = 0;
    club.stats = {};
    club.UpgradeToLevel(standing.clubLevel);
    storage.SetCustomization(Enums::Customization::Club, standing.club);
    PlayerController::I->clubController->InitialLoadClubStats();
}

void Studio::PrepareShot(const Take& take) {
    // The pull's time comes off the upper end: at level 1 the wait is between 2 and 3.7 seconds.
    // Half of it passes before any emote or power-up and half after.
    const float seconds = random.Float(take.skill.leastAimSeconds, take.skill.mostAimSeconds - PULL_SECONDS);
    Dawdle(seconds / 2);
    // For a take that is not lively, the chance is not even drawn, so it uses up fewer random
    // numbers.
    if (take.isLively && random.Float(0, 1) < EMOTE_CHANCE) {
        CaptureReplay::I->PlayerEmoted(*TemporaryStorage::I->GetEmote(random.Int(0, COMMON_EMOTES)));
    }
    if (take.isLively && random.Float(0, 1) < POWERUP_CHANCE) {
        std::invoke(random.Pick(POWERUPS), *PlayerController::I, true);
    }
    Dawdle(seconds / 2);
}

// Runs frames until the given game time has passed; zero or less runs none.
void Studio::Dawdle(float seconds) {
    GameTime& time = *GameTime::I;
    const double end = time.Now() + seconds;
    while (time.Now() < end) {
        // A hurried frame covers the time of twelve, so the last stretch goes at normal speed
        // rather than overshoot the end.
        const bool mayHurry = PlayerController::I->IsIdle() && end - time.Now() > DAWDLING_TIME_SCALE * FRAME_SECONDS;
        time.scale = mayHurry ? DAWDLING_TIME_SCALE : 1;
        game.RunFrame();
    }
    // Without this, the putt that follows could run at the hurried scale.
    time.scale = 1;
}

}  // namespace vantorel
