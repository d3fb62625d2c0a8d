/*
 * Drives the player's match as a state machine: a round is loaded, played and handed over, until
 * the results or the menu are reached. Events from the ball, hole, camera, gems and loading screen
 * arrive through the subscriptions made in Start and change gameState, playing, shots and gems,
 * which the other methods read. EndRound starts Transition, which waits, raises the loading screen
 * and leaves GoToNextStage to request the next course. Delayed steps run as routines in handles,
 * and ResetGame stops the ones that belong to a round before play goes on.
 */
#include "game/match/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/elements/GemController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/MatchController.h"
#include "game/match/MatchmakingStats.h"
#include "game/match/OpponentController.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/notices/CloudInfoWindow.h"
#include "game/ui/toolkit/MenuActivator.h"

namespace vantorel {
namespace {

using GameState = GameController::GameState;
using Stages = OnboardingController::Stages;

// Both lists are in round order, so a round index picks the state: index 1 gives LoadingSecond
// here and PlayingSecond below.
constexpr std::array LOADING_STATES = {GameState::LoadingFirst, GameState::LoadingSecond, GameState::LoadingThird};
constexpr std::array PLAYING_STATES = {GameState::PlayingFirst, GameState::PlayingSecond, GameState::PlayingThird};

/// By state.
constexpr std::array ROUND_INDEXES = {0, 0, 0, 1, 1, 2, 2, 0, 0};

/// The lessons that play ordinary matches.
constexpr std::array MATCH_STAGES = {Stages::FirstGame, Stages::SecondGame, Stages::LevelMachine, Stages::GemsMadness};

// In seconds.
constexpr float TRANSITION_DELAY = 2;
constexpr float TRANSITION_DELAY_AFTER_TIMEOUT = 2.5f;
constexpr float RESET_DELAY_IN_PLAY = 0.25f;
constexpr float RESET_DELAY_OUT_OF_PLAY = 1.1f;
constexpr float OUT_OF_MOVES_DELAY = 1;
constexpr float COINS_LEVEL_UNLOAD_DELAY = 0.5f;
constexpr float TEST_EMOTE_INTERVAL = 6;

constexpr int TEST_EMOTE = 17;
constexpr std::size_t SHORTEST_TEST_REPLAY_PATH = 3;

// The value may be an optional, as the lesson's stage is. An empty one equals no entry, so the
// answer is then false.
bool IsAmong(const auto& value, const auto& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// A pause holds game time, so it must not outlast its round.
void LiftPause() {
    if (LevelController::I->paused) {
        BottomBarGame::I->Unpause();
    }
}

void UnloadActiveLevel() {
    SceneController::I->UnloadLevel(SceneController::I->activeLevelName);
}

}  // namespace

REGISTER_COMPONENT(GameController);

// Menu, Results and PlayingCustom also give 0, so the index alone does not prove that a round is
// on; check gameState as well. The table follows the order of GameState, so a new state needs its
// entry at the same place. A state past the table's end gives -1, which at() on the arrays rejects
// with an exception.
int GameController::GetCurrentRoundIndex() {
    const auto state = static_cast<std::size_t>(I->gameState);
    return state < ROUND_INDEXES.size() ? ROUND_INDEXES[state] : -1;
}

void GameController::Describe(Fields& fields) {
    fields.Add("timeoutGracePeriod", timeoutGracePeriod);
    fields.Add("testHoleEffect", testHoleEffect);
    fields.Add("testTrail", testTrail);
    fields.AddHandler("TestHoleEffect", [this] { HoleController::I->LoadHoleEffect(testHoleEffect); });
    fields.AddHandler("TestTrail", [this] { PlayerController::I->LoadTrail(testTrail); });
    fields.AddHandler("PlayAllTestReplays", [this] { PlayAllTestReplays(); });
    fields.AddHandler("ToggleEmoteTesting", [this] { ToggleEmoteTesting(); });
}

bool GameController::IsGameStateLoading() const {
    return IsAmong(gameState, LOADING_STATES);
}

void GameController::PlayerStartedMatch() {
    // This runs while gameState still has its old value. A search begun in there records the last
    // match's place only if the state is Results, and BeginMatch overwrites that.
    MatchController::I->MatchStarted();
    BeginMatch(GameState::LoadingFirst);
}

void GameController::OnboardingSpecialLevelStart() {
    BeginMatch(GameState::LoadingFirst);
}

void GameController::GameLevelSelectedDirectly() {
    BeginMatch(GameState::PlayingCustom);
    MatchController::I->GameLevelSelectedDirectly();
}

void GameController::PlayerClaimedRewards() {
    gameState = GameState::Menu;
    MatchController::I->PlayerClaimedRewards();
}

// ResetGame skips LeaveLevel on a custom course, so it is called here for both kinds. gameState
// changes last because ResetGame still reads it to tell them apart.
void GameController::LeaveMatch() {
    LiftPause();
    ResetGame(true);
    MatchController::I->playingMatch = false;
    UnloadActiveLevel();
    LevelController::I->LeaveLevel();
    LevelController::I->StopLevelStartCountdown();
    PlayerController::I->GetRigidbody().SetKinematic(true);
    playing = false;
    gameState = GameState::Menu;
}

void GameController::DropOutOfMatch() {
    ReturnToMenu();
    CloudInfoWindow::I->Init(Loading::PauseReason::ConnectionLost, 0);
}

void GameController::KickFromMatch() {
    const OnboardingController& onboarding = *OnboardingController::I;
    // A player who has finished onboarding may be kicked, and so may one whose lesson plays
    // ordinary matches. A powerup lesson rules it out in either case.
    const bool mayKick =
        onboarding.LastStage() == Stages::OnboardingFinished || IsAmong(onboarding.Stage(), MATCH_STAGES);
    if (MatchController::I->playingMatch && !onboarding.PowerupOnboarding() && mayKick) {
        DropOutOfMatch();
    }
}

void GameController::OnMatchmakingReset() {
    MatchmakingStats::I->ResetPlayerPositionsToLast();
    // A new search empties the prepared replays, so a match that is being played keeps the
    // opponents it has.
    if (!MatchController::I->playingMatch) {
        MatchController::I->LoadCloudOpponents();
    }
}

void GameController::ResetGame(bool triggeredByLevelLoad) {
    if (!IsPlayingCustom()) {
        LevelController::I->LeaveLevel();
    }
    // What the old round left pending has to stop: a surviving transition would move the match on
    // after the reset, and an older ContinueAfterReset would set playing too early.
    transitionRoutine.Stop();
    resetRoutine.Stop();
    coinsLevelEnd.Stop();
    MatchController::I->StopAllReplays();
    PlayerController::I->ResetBall();
    CameraController::I->ResetCamera();
    UIController::I->RestartGameUI();
    HoleController::I->ResetHole();
    if (!triggeredByLevelLoad) {
        resetRoutine = StartRoutine(ContinueAfterReset());
    }
}

void GameController::OnCountdownDone() {
    EndRound(true);
}

void GameController::OnAllPlayersInHole() {
    EndRound(false);
}

void GameController::GracePeriodEnded() {
    // OnBallInHole clears playing, so the score it saved for a holed ball is not replaced here. A
    // ball still in play is charged in full: 4 shots become 10.
    if (playing) {
        shots.at(GetCurrentRoundIndex()) = MAX_SHOTS;
        SaveRoundScore();
    }
}

void GameController::PlayAllTestReplays() {
    for (OpponentController* opponent : MatchController::I->opponents) {
        if (opponent->testingReplayPath.size() >= SHORTEST_TEST_REPLAY_PATH) {
            opponent->PlayDebugReplay();
        }
    }
}

Routine GameController::EmoteTestingRoutine() {
    while (true) {
        co_await Seconds(TEST_EMOTE_INTERVAL);
        const int ballIndex = 1 + Random::I->Int(0, MatchController::OPPONENT_COUNT);
        EmotesManager::I->SendEmote(*TemporaryStorage::I->GetEmote(TEST_EMOTE), ballIndex);
    }
}

void GameController::Create() {
    I = this;
}

void GameController::Start() {
    PlayerController::I->GetShootBallEvent().Subscribe(this, &GameController::OnShootBall);
    PlayerController::I->GetBallWentIdleEvent().Subscribe(this, &GameController::OnBallWentIdle);
    HoleController::I->ballInHole.Subscribe(this, &GameController::OnBallInHole);
    SceneController::I->gameLevelStartedLoading.Subscribe(this, &GameController::OnGameLevelStartedLoading);
    SceneController::I->gameLevelFailed.Subscribe(this, &GameController::ReturnToMenu);
    CameraController::I->flyoverAnimationFinished.Subscribe(this, &GameController::OnFlyoverAnimationFinished);
    Loading::I->levelPresented.Subscribe(this, &GameController::OnGameLevelPresented);
    GemController::GemPickedUp.Subscribe(this, &GameController::OnCollectGem);
    Input::I->FocusChanged.Subscribe(this, &GameController::OnApplicationFocus);
    // One focus change drives both handlers, so PauseForAbsence can run twice for a single loss.
    // Its check of LevelController's paused flag has to stay for that reason.
    Input::I->FocusChanged.Subscribe(this, [this](bool hasFocus) { OnApplicationPause(!hasFocus); });
}

void GameController::BeginMatch(GameState state) {
    // A pause left on the practice course would hold the next match's loading with nothing to tap.
    LiftPause();
    gameState = state;
    shots = {};
    gems = {};
}

void GameController::ReturnToMenu() {
    LeaveMatch();
    if (MenuActivator::I) {
        MenuActivator::I->ShowMenu();
    }
    Loading::I->Close();
}

void GameController::OnGameLevelStartedLoading(const std::string& name) {
    Log::Info("Game controller OnGameLevelStartedLoading: {}", name);
    playing = false;
}

void GameController::OnGameLevelPresented() {
    // A loading state shares its round index with the playing state that follows, so LoadingSecond
    // becomes PlayingSecond through index 1. A custom course is in its playing state from the
    // start and is left alone.
    if (IsGameStateLoading()) {
        gameState = PLAYING_STATES.at(GetCurrentRoundIndex());
    }
}

void GameController::OnFlyoverAnimationFinished() {
    Log::Info("OnFlyoverAnimationFinished");
    playing = true;
}

void GameController::OnShootBall() {
    int& count = shots.at(GetCurrentRoundIndex());
    // The count stops at 10: the tenth shot gives min(9 + 1, 10), and an eleventh changes nothing.
    // MAGNET_ONBOARDING_MOVES must not exceed this cap, or IsOutOfMoves could not become true.
    count = std::min(count + 1, MAX_SHOTS);
    if (IsOutOfMoves()) {
        // The last move is still rolling. The lesson itself ends in OnBallWentIdle, once the ball
        // has stopped.
        playing = false;
        LevelController::I->LeaveLevel();
    }
}

void GameController::OnBallWentIdle() {
    // A ball that drops with the last move also comes to rest, in the cup.
    if (IsOutOfMoves() && !LevelController::I->playerInHole && !coinsLevelEnd.IsRunning()) {
        coinsLevelEnd = StartRoutine(EndCoinsLevel());
    }
}

void GameController::OnBallInHole() {
    playing = false;
    // The score is filed under the active course with the count of the round that gameState names,
    // so it must be saved before the transition changes either.
    SaveRoundScore();
}

void GameController::OnCollectGem(int value) {
    gems.at(GetCurrentRoundIndex()) += value;
}

void GameController::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        Log::Info("Application paused");
        PauseForAbsence();
    } else {
        Log::Info("Application UNpaused -> {:.2f}", Clock::I->RealSeconds() - pauseStartTime);
        LogPauseDuration();
    }
}

void GameController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && !LevelController::I->paused) {
        Log::Info("App lost focus, pause");
        PauseForAbsence();
    } else {
        Log::Info("App gained focus, UNpause");
        LogPauseDuration();
    }
}

void GameController::PauseForAbsence() {
    pauseStartTime = Clock::I->RealSeconds();
    // As the pause button would: not behind a loading screen, nor under a lesson's dark, where the pause page could
    // not be closed.
    if (LevelController::I->playingRound && !LevelController::I->paused) {
        BottomBarGame::I->Pause(true);
    }
}

void GameController::LogPauseDuration() const {
    if (pauseStartTime > 0) {
        Log::Info("Pause duration : {:.2f}", Clock::I->RealSeconds() - pauseStartTime);
    }
}

void GameController::ToggleEmoteTesting() {
    if (emoteTesting.IsRunning()) {
        emoteTesting.Stop();
    } else {
        emoteTesting = StartRoutine(EmoteTestingRoutine());
    }
}

bool GameController::IsOutOfMoves() const {
    return OnboardingController::I->Stage() == Stages::PowerupMagnet && shots.front() >= MAGNET_ONBOARDING_MOVES;
}

void GameController::SaveRoundScore() {
    if (!IsPlayingCustom()) {
        MatchmakingStats::I->SaveRoundScore(SceneController::I->activeLevelName, GetRoundShots());
    }
}

void GameController::EndRound(bool wasTimeout) {
    // A signal that comes in the menu, in the results, during loading or on a custom course starts
    // no transition.
    if (!IsAmong(gameState, PLAYING_STATES)) {
        return;
    }
    const OnboardingController& onboarding = *OnboardingController::I;
    // These lessons last one round, so PlayingFirst already leads to the results. An ordinary
    // match gets there from PlayingThird.
    const bool isSingleRound = onboarding.Stage() == Stages::ShotsAndTimeout || onboarding.PowerupOnboarding();
    transitionRoutine = StartRoutine(Transition(isSingleRound || gameState == GameState::PlayingThird, wasTimeout));
}

void GameController::GoToNextStage(bool goToResult) {
    // A pause can slip in as the round hands over; behind the loading screen it would hold the next round for good.
    LiftPause();
    if (goToResult) {
        UnloadActiveLevel();
        gameState = GameState::Results;
        MatchController::I->playingMatch = false;
    } else if (gameState == GameState::PlayingFirst || gameState == GameState::PlayingSecond) {
        // The index has to be read before gameState changes. From PlayingFirst it is 0, so the
        // next round is 1: LoadingSecond, with the second generated level.
        const int nextRound = GetCurrentRoundIndex() + 1;
        gameState = LOADING_STATES.at(nextRound);
        SceneController::I->RequestGameLevel(TemporaryStorage::I->GeneratedLevels.at(nextRound)->sceneName);
    }
}

Routine GameController::Transition(bool goToResult, bool wasTimeout) {
    co_await Seconds(wasTimeout ? TRANSITION_DELAY_AFTER_TIMEOUT : TRANSITION_DELAY);
    // The callback can outlive this routine, so it holds goToResult by value and reaches the
    // controller through I.
    Loading::I->ShowLevelLoading(gameState, [goToResult] { I->GoToNextStage(goToResult); });
}

Routine GameController::ContinueAfterReset() {
    // The exchange reads the old value and takes the ball out of play in one step. A ball that was
    // in play waits 0.25 seconds, any other 1.1.
    co_await Seconds(std::exchange(playing, false) ? RESET_DELAY_IN_PLAY : RESET_DELAY_OUT_OF_PLAY);
    UIController::I->ContinueAfterReset();
    playing = true;
    if (IsPlayingCustom()) {
        LevelController::I->ReopenRound();
    }
}

// The course stays loaded for 1 second under the notice and 0.5 more after CoinsLevelEnded, then
// it is unloaded. If ResetGame stops the routine in between, the remaining steps do not run.
Routine GameController::EndCoinsLevel() {
    UIController::I->ShowOutOfMoves();
    co_await Seconds(OUT_OF_MOVES_DELAY);
    Loading::I->CoinsLevelEnded();
    co_await Seconds(COINS_LEVEL_UNLOAD_DELAY);
    UnloadActiveLevel();
}

}  // namespace vantorel
