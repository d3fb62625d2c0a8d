/*
 * Covers the change from one round to the next, and from the menu to the first. ShowLevelLoading
 * prepares the page and lets the bottom bar grow; OnBarExpanded then starts the level's loading
 * and the routine StartAnimation, which drops the balls, waits for opponents and level, and turns
 * the page into its in-game form. After the last round the routine stops at a continue button
 * instead. The state passed along is the one being left: Menu means that the first round is
 * coming. Row and ball 0 are the player's, and opponent n has number n + 1.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/MatchController.h"
#include "game/match/OpponentController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/Loading.h"
#include "game/startup/loading/LoadingScenery.h"
#include "game/startup/loading/Podium.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/UIBall.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float BALL_INTERVAL = 0.75f;
constexpr float OPPONENTS_REFRESH_DELAY = 0.1f;

bool IsPowerupLesson() {
    return OnboardingController::I->PowerupOnboarding();
}

// The order matters: the tutorial match and the magnet stage have titles of their own and must be
// asked for before the general powerup lesson.
std::string_view FirstRoundTitle() {
    if (OnboardingController::I->IsTutorialMatch()) {
        return "AddingTutorialOpponents";
    }
    if (OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet) {
        return "LoadingCoinBonus";
    }
    return IsPowerupLesson() ? "LoadingPowerupTutorial" : "SearchingForPlayers";
}

Sprite PictureOf(const Avatar* avatar) {
    return avatar ? Sprite::Named(avatar->sprite) : Sprite();
}

// Wearing a hat that the current pass unlocks counts as much as having bought the pass. An unknown
// hat counts for nothing.
bool HasPassLook(const ReplayV1& replay) {
    const Hat* hat = TemporaryStorage::I->GetCustomization<Hat>(Enums::Customization::Hat, replay.hat);
    return replay.passPurchased || (hat && TemporaryStorage::I->IsCurrentPassUnlockHat(hat->name));
}

}  // namespace

void Loading::ShowLevelLoading(GameState state, std::function<void()> loadingStarted) {
    PrepareScreenForLevelLoading(state);
    SoundController::I->UpdateMusic(Enums::Music::Loading);
    BottomBarGame::I->EnableInteraction = false;
    SharedWindowManager::CloseWindows();
    // The level's loading waits for the bar to be fully grown, so the old scene is covered before
    // it can change.
    BottomBarGame::I->ExpandFullscreen(
        [this, state, loadingStarted = std::move(loadingStarted)] { OnBarExpanded(state, loadingStarted); });
}

// Asks about the round just played. PlayingFirst is the last one in a tutorial match or powerup
// lesson, which have one round; elsewhere it is followed by more, and PlayingThird is the last.
bool Loading::IsLastLevel(GameState state) const {
    return state == GameState::PlayingThird ||
           (state == GameState::PlayingFirst && (OnboardingController::I->IsTutorialMatch() || IsPowerupLesson()));
}

void Loading::SetScore(int round, int player, int score, float time, int gems, bool timedOut) {
    resultTable->SetScore(round, player, score, time, gems, timedOut);
}

void Loading::AddPlayerShots(int round) {
    resultTable->AddPlayerShots(round);
}

void Loading::SetPlayer() {
    const TemporaryStorage& player = *TemporaryStorage::I;
    resultTable->SetPlayerData(0, player.Name, PictureOf(player.GetSelectedAvatar()), player.PassPackClaimed);
}

// May be called again as replays arrive. A slot that is filled is left alone, so a new match has
// to clear opponents first.
void Loading::SetOpponents() {
    const auto& controllers = MatchController::I->opponents;
    // Keeps the replays already held and adds empty slots for the rest.
    opponents.resize(controllers.size());
    for (int index = 0; index < std::ssize(controllers); ++index) {
        const auto& replay = controllers[index]->replay;
        // Set on each call, so the mark goes away once the replay is there. The controller at 0
        // belongs to row 1.
        resultTable->SetConnectionProblem(index + 1, !replay);
        if (replay && !opponents[index]) {
            SetOpponent(index, replay);
        }
    }
}

Result* Loading::GetResult() const {
    return resultTable;
}

void Loading::PrepareScreenForLevelLoading(GameState state) {
    CancelPendingSteps();
    scenery->Show();
    ChooseHint();
    background->takesPointer = true;
    gameLoadingScreenFirst->SetActive(state == GameState::Menu);
    gameLoadingScreenNext->SetActive(state != GameState::Menu);
    ShowPage(*gameLoadingScreen);
    if (state == GameState::Menu) {
        PrepareFirstRound();
    } else {
        PrepareNextRound(state);
    }
}

void Loading::PrepareFirstRound() {
    // The menu is hidden at once, so there is nothing for the screen to rise over.
    CoverScreen();
    Helper::Translate(playerLoadingText, FirstRoundTitle());
    ShowPlayerCount(0);
    // The table is emptied before the player and the opponents are entered, and opponents is
    // cleared so that SetOpponents fills each slot anew.
    resultTable->Reset();
    SetPlayer();
    opponents.clear();
    SetOpponents();
}

void Loading::PrepareNextRound(GameState state) {
    resultTable->SetRound(GameController::GetCurrentRoundIndex());
    if (IsLastLevel(state)) {
        PreparePodium();
    } else {
        finalResult->Hide();
        resultText->text.clear();
    }
}

void Loading::ChooseHint() {
    const int rank = TemporaryStorage::I->GetTrophyRoadRank(false);
    std::vector<std::string_view> candidates;
    for (const LoadingHintSO& hint : Catalogue::I->loadingHints) {
        // The lower bound is included and the upper one is not: a hint from 3 to 6 suits the ranks
        // 3, 4 and 5.
        if (hint.inRank <= rank && rank < hint.outRank) {
            candidates.push_back(hint.translationID);
        }
    }
    hintCanvasGroup->alpha = 0;
    // Without a fitting hint the object is switched off, since OnBarExpanded fades the group in
    // regardless. The test below also keeps Pick from an empty list.
    hintCanvasGroup->GetObject().SetActive(!candidates.empty());
    loadingHintText->text = candidates.empty() ? "" : ToUpper(Helper::Translate(Random::I->Pick(candidates)));
}

void Loading::OnBarExpanded(GameState state, const std::function<void()>& loadingStarted) {
    // The match can end while the bar grows, as when its course fails to load.
    if (!gameLoadingScreen->IsActiveInHierarchy()) {
        return;
    }
    CoverScreen();
    // Moved before the floor is set, because the floor of later rounds is read from this position.
    resultTable->GetObject().position.y = BottomBarGame::I->ExpandedHeight + BottomBarGame::I->SafeAreaOffset;
    scenery->SetFloor((state == GameState::Menu ? progressBar->GetObject() : resultTable->GetObject()).position.y);
    // After the last round the hint stays hidden, as the podium is shown. The handle is kept so
    // that PrepareScreenForGameplay can stop the fade.
    pendingFade = Sequence(this)
                      .Append(TweenFade(hintCanvasGroup, IsLastLevel(state) ? 0 : 1, animationSpeed))
                      .Join(TweenFade(resultTableHeader, 1, animationSpeed));
    if (loadingStarted) {
        loadingStarted();
    }
    pendingRoutine = StartRoutine(StartAnimation(state));
}

Routine Loading::StartAnimation(GameState state) {
    const bool isFirstRound = state == GameState::Menu;
    scenery->animateEffects = true;
    co_await DropBalls(isFirstRound);
    if (GameController::I->IsGameStateLoading()) {
        co_await WaitForOpponents();
    } else if (IsPowerupLesson()) {
        co_await Seconds(minBallsHangtime);
    }
    // No level follows, so the routine ends here and the results wait for the player's tap.
    if (IsLastLevel(state)) {
        continueButton->SetActive(true);
        co_return;
    }
    if (isFirstRound) {
        // Those who were filled in as the match began may have been the last match's.
        opponents.clear();
    }
    SetOpponents();
    co_await Seconds(isFirstRound ? minBallsHangtimeFirst : minBallsHangtime);
    SoundController::I->UpdateMusic(Enums::Music::Game);
    scenery->animateEffects = false;
    // The animation may be over before the level is loaded; the page must not open until it is.
    co_await Until([] { return !SceneController::I->loadingGameLevel; });
    co_await NextFrame();
    co_await NextFrame();
    levelPresented.Raise();
    PrepareScreenForGameplay();
}

Routine Loading::DropBalls(bool oneByOne) {
    // The player is alone in this lesson, so no opponent falls and nothing is counted.
    if (IsPowerupLesson()) {
        scenery->DropBall(0);
        co_return;
    }
    for (int index = 0; index < scenery->BallCount(); ++index) {
        scenery->DropBall(index);
        ShowPlayerCount(index + 1);
        // The pause also follows the last ball: five balls take 3.75 seconds. In later rounds they
        // all fall at once and without the sound.
        if (oneByOne) {
            SoundController::I->PlaySound(Enums::Sounds::PlayerLoaded);
            co_await Seconds(BALL_INTERVAL);
        }
    }
}

// Counts the player too. With six balls the text runs from 0/6 to 6/6.
void Loading::ShowPlayerCount(int found) {
    playerCountText->text = IsPowerupLesson() ? "" : fmt::format("<sprite index=0> {}/{}", found, scenery->BallCount());
}

Routine Loading::WaitForOpponents() {
    // One deadline for all opponents together; an arrival does not extend it.
    const double deadline = GameTime::I->Now() + maxOpponentsWait;
    while (!MatchController::I->AreOpponentsForThisRoundDownloaded()) {
        if (GameTime::I->Now() >= deadline) {
            Log::Info("No opponents after {} s, leaving the match", maxOpponentsWait);
            GameController::I->DropOutOfMatch();
        }
        co_await NextFrame();
    }
}

void Loading::PrepareScreenForGameplay() {
    // A fade still running would raise the hint and the header again after they are set to 0
    // below.
    pendingFade.Kill();
    scenery->Hide();
    SetBackgroundHeight(0);
    background->takesPointer = false;
    gameLoadingScreenFirst->SetActive(false);
    gameLoadingScreenNext->SetActive(true);
    ShowPage(*gameLoadingScreen);
    finalResult->Hide();
    hintCanvasGroup->alpha = 0;
    resultTableHeader->alpha = 0;
    Helper::Translate(resultText, "WaitingForOpponents");
    resultTable->GetObject().position.y = BottomBarGame::I->SafeAreaOffset;
    // Until the reload calls back, OnBarExpanding ignores the bar's heights, so its way down does
    // not move the background and the table.
    BottomBarGame::I->Reload([this] { enableBackgroundExpanding = true; });
}

void Loading::OnBarExpanding(float height) {
    if (enableBackgroundExpanding) {
        const BottomBarGame& bar = *BottomBarGame::I;
        SetBackgroundHeight(height);
        // The table rises with the bar up to ExpandedHeight, and the background alone goes
        // further. With an ExpandedHeight of 300 and an offset of 40, a height of 200 puts the
        // table at 240, and 500 puts it at 340.
        resultTable->GetObject().position.y = std::min(height, bar.ExpandedHeight) + bar.SafeAreaOffset;
    }
}

void Loading::OnGameLevelLoaded() {
    const GameState state = GameController::I->gameState;
    // In the first round StartAnimation enters the opponents itself, at the moment the screen
    // wants them.
    if (state != GameState::LoadingFirst && state != GameState::PlayingCustom) {
        Delay(OPPONENTS_REFRESH_DELAY, [this] { SetOpponents(); });
    }
    // The controls lesson does without the presentation, so the screen goes as soon as the course
    // is there.
    if (OnboardingController::I->Stage() == OnboardingStage::Controls) {
        scenery->Hide();
        Close();
    } else if (!canvasGroup->GetObject().IsActive()) {
        // A developer has chosen the course, and nothing will present it.
        SoundController::I->UpdateMusic(Enums::Music::Game);
    }
}

// The slot must exist already; SetOpponents sizes the list before it calls this.
void Loading::SetOpponent(int index, std::shared_ptr<const ReplayV1> replay) {
    const TemporaryStorage& storage = *TemporaryStorage::I;
    const std::string name = OnboardingController::I->IsTutorialMatch()
                                 ? Helper::Translate("TutorialOpponent") + " " + replay->playerName
                                 : replay->playerName;
    scenery->BallOf(index + 1).SetBall(*storage.GetCustomization<Ball>(Enums::Customization::Ball, replay->ballSkin));
    resultTable->SetPlayerData(index + 1, name, PictureOf(storage.GetAvatar(replay->avatar)), HasPassLook(*replay));
    // Stored last, as the replay is read above. It marks the slot as filled, and the shared
    // ownership keeps the replay for the podium even if its controller lets go of it.
    opponents[index] = std::move(replay);
}

}  // namespace vantorel
