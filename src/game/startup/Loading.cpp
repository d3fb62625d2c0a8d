/*
 * Wires the loading screen to the scene, content, player data and bottom bar events, and holds the
 * steps that its topics share. ShowPage and CoverScreen bring the screen up, while HandOverBall
 * and Close take it away. The work under way is kept in pendingRoutine and pendingFade, so that a
 * new step can stop or finish an old one before it takes over.
 */
#include "game/startup/Loading.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/round/SceneController.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AssetsManager.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/loading/LoadingScenery.h"
#include "game/startup/loading/Podium.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/hud/result/Result.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float DEVELOPER_START_DELAY = 0.1f;
constexpr float HAND_OVER_FADE = 1;

}  // namespace

REGISTER_COMPONENT(Loading);

void Loading::Describe(Fields& fields) {
    fields.Add("animationSpeed", animationSpeed);
    fields.Add("logoDisplayLength", logoDisplayLength);
    fields.Add("minBallsHangtimeFirst", minBallsHangtimeFirst);
    fields.Add("minBallsHangtime", minBallsHangtime);
    fields.Add("maxOpponentsWait", maxOpponentsWait);
    fields.Add("fakeLoadingPercentage", fakeLoadingPercentage);
    fields.Require("canvasGroup", canvasGroup);
    fields.Require("background", background);
    fields.Require("scenery", scenery);
    fields.Require("overlay", overlay);
    fields.Require("initialLoadingScreen", initialLoadingScreen);
    fields.Require("quillmereLogo", quillmereLogo);
    fields.Require("introAnim", introAnim);
    fields.Require("progressBar", progressBar);
    fields.Require("loadingGameText", loadingGameText);
    fields.Require("gameLoadingScreen", gameLoadingScreen);
    fields.Require("gameLoadingScreenFirst", gameLoadingScreenFirst);
    fields.Require("gameLoadingScreenNext", gameLoadingScreenNext);
    fields.Require("playerLoadingText", playerLoadingText);
    fields.Require("playerCountText", playerCountText);
    fields.Require("hintCanvasGroup", hintCanvasGroup);
    fields.Require("loadingHintText", loadingHintText);
    fields.Require("resultTable", resultTable);
    fields.Require("resultTableHeader", resultTableHeader);
    fields.Require("resultText", resultText);
    fields.Require("resultHand", resultHand);
    fields.Require("finalResult", finalResult);
    fields.Require("continueButton", continueButton);
    fields.AddHandler("Button_ProgressState", [this] { Button_ProgressState(); });
}

// Stops the pending routine first, so that it cannot go on working on a hidden screen. While
// onboarding is at its Controls stage the game's music is chosen, otherwise the menu's.
void Loading::Close() {
    pendingRoutine.Stop();
    canvasGroup->GetObject().SetActive(false);
    const bool isFirstLesson = OnboardingController::I->Stage() == OnboardingStage::Controls;
    SoundController::I->UpdateMusic(isFirstLesson ? Enums::Music::Game : Enums::Music::Menu);
}

void Loading::Create() {
    I = this;
    // Done in Create so that the parts exist before Start subscribes to the download's progress.
    InitDownloadFakeParts();
}

void Loading::Start() {
    if (DevelopOptions::I->developMenu) {
        // Kept in pendingFade so that CancelPendingSteps can stop it. Otherwise a page shown
        // within this short delay would be switched off again.
        pendingFade =
            Sequence(this).Wait(DEVELOPER_START_DELAY).Call([this] { canvasGroup->GetObject().SetActive(false); });
    }
    if (DevelopOptions::I->AreAssetsLocal()) {
        // Replaces the value from the scene, so with local content the scene's percentage has no
        // effect.
        fakeLoadingPercentage = FULL_PROGRESS;
    }
    progressBar->Setup(FULL_PROGRESS, true);

    SceneController::I->levelLoadingProgress.Subscribe(this, &Loading::OnLevelLoadingProgress);
    SceneController::I->levelLoaded.Subscribe(this, &Loading::OnLevelLoaded);
    SceneController::I->gameLevelLoaded.Subscribe(this, &Loading::OnGameLevelLoaded);
    AssetsManager::I->CheckForUpdateComplete.Subscribe(this, &Loading::OnCheckForUpdateComplete);
    AssetsManager::I->UpdateProgress.Subscribe(this, &Loading::OnUpdateProgress);
    AssetsManager::I->UpdateComplete.Subscribe(this, &Loading::UpdateComplete);
    TemporaryStorage::I->NameChanged.Subscribe(this, &Loading::SetPlayer);
    TemporaryStorage::I->AvatarChanged.Subscribe(this, &Loading::SetPlayer);
    TemporaryStorage::I->OnPassPackClaimed.Subscribe(this, &Loading::SetPlayer);
    // This event is static, so it needs no bar to exist yet.
    BottomBarGame::OnExpanding.Subscribe(this, &Loading::OnBarExpanding);
}

void Loading::CoverScreen() {
    enableBackgroundExpanding = false;
    background->takesPointer = true;
    // Undoes SetBackgroundHeight: the anchor stretches the image over the screen, and the size
    // goes back to 0 because a height left there would be added to the stretched one.
    background->GetObject().anchorMax.y = 1;
    background->GetObject().size.y = 0;
}

void Loading::SetBackgroundHeight(float height) {
    // With the anchor at 0 nothing is stretched, and size.y alone is the height. The pointer
    // setting made by CoverScreen stays.
    background->GetObject().anchorMax.y = 0;
    background->GetObject().size.y = height;
}

// Compares addresses, so at most one of the two pages is on, and any other object switches both
// off. The alpha is restored because HandOverBall fades it to 0. A fade still running would lower
// it again, so it has to be ended first, as CancelPendingSteps does.
void Loading::ShowPage(const Object& page) {
    initialLoadingScreen->SetActive(&page == initialLoadingScreen);
    gameLoadingScreen->SetActive(&page == gameLoadingScreen);
    canvasGroup->alpha = 1;
    canvasGroup->GetObject().SetActive(true);
}

// Clears what an earlier wait or result step left behind. The intro's loadingSequence is not
// touched and goes on.
void Loading::CancelPendingSteps() {
    pendingRoutine.Stop();
    pendingFade.Kill();
    resultState = ResultState::Off;
    continueButton->SetActive(false);
}

void Loading::HandOverBall(std::function<void()> done) {
    // Finishes an earlier fade before its handle is overwritten, since two fades would otherwise
    // work on the same alpha.
    pendingFade.Complete();
    pendingFade = Sequence(this).Append(TweenFade(canvasGroup, 0, HAND_OVER_FADE).Ease(Ease::Linear));
    // Needs the new sequence to exist already, because the menu's ball joins in the same fade.
    // Ball 0 is the player's.
    HomeScreen::I->SetupBall(scenery->BallOf(0), pendingFade);
    // The scenery holds the ball being handed over, so it is hidden only when the fade has ended.
    // The screen's object stays active at alpha 0 here; Close is what switches it off.
    pendingFade.OnComplete(this, [this, done = std::move(done)] {
        scenery->Hide();
        SoundController::I->PlaySound(Enums::Sounds::MenuWelcome, true);
        done();
    });
}

}  // namespace vantorel
