/*
 * Plays the intro while the menu scene loads behind it, then gives way to the menu or to a lesson.
 * Two flags join the two strands: finishedLoading is set when the menu scene is there,
 * finishedAnimating when the sequence has ended or is skipped. Both strands start FinishLoading,
 * and the later one gets through. The sequence can be held by a pause reason, such as an update
 * that is not done. The progress bar mixes a counted fake value with the real one.
 */
#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/round/SceneController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AssetsManager.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/InternetAvailibility.h"
#include "game/startup/Loading.h"
#include "game/startup/PFManager.h"
#include "game/startup/loading/LoadingScenery.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/notices/CloudInfoWindow.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr float INTRO_MUSIC_VOLUME = 0.05f;

/// In seconds.
constexpr float MOMENT = 0.1f;

// The fake progress takes this share of a ball's drop.
constexpr float SHORTEST_FAKE_PROGRESS = 0.25f;
constexpr float LONGEST_FAKE_PROGRESS = 0.75f;

// FinishLoading polls this, so a window that is open over the intro keeps the screen up until it
// is closed.
bool IsMenuReady() {
    return TrophyRoadScreen::I->LoadingDone && SharedWindowManager::OpenedWindows.empty();
}

}  // namespace

void Loading::LoadMenu(bool skipIntro) {
    PrepareScreenForIntroLoading();
    if (skipIntro) {
        // Set before the request: with the menu scene already there, RequestMenu goes straight on
        // to OnLevelLoaded, and FinishLoading gives up without this flag.
        finishedAnimating = true;
        RequestMenu();
    } else {
        PlayIntro();
    }
}

bool Loading::IsIntroShown() const {
    return initialLoadingScreen->IsActiveInHierarchy();
}

void Loading::PauseLoading(PauseReason reason) {
    // A notice outside the intro must leave no reason behind that would hold the next intro for good.
    if (IsLoadingActive()) {
        // The highest reason is kept. A lower one that comes later changes nothing here, and
        // ContinueLoading will not accept it.
        loadingPauseReason = std::max(loadingPauseReason, reason);
        loadingSequence.Pause();
    }
}

// Resumes only for the reason that is held, so that the end of a lesser trouble does not release
// the intro.
void Loading::ContinueLoading(PauseReason reason) {
    if (IsLoadingActive() && !loadingSequence.IsPlaying() && reason == loadingPauseReason) {
        loadingSequence.Play();
        loadingPauseReason = PauseReason::None;
    }
}

void Loading::UpdateProgress(int progress) {
    // A negative value asks for the mix: the fake progress alone until it has reached its target,
    // then the larger of the two. With a target of 30, fake 20 and real 80 show 20; fake 30 and
    // real 80 show 80; fake 30 and real 10 show 30.
    if (progress < 0) {
        progress = fakeProgress >= fakeLoadingPercentage ? std::max(fakeProgress, realProgress) : fakeProgress;
    }
    progressBar->Set(progress);
}

void Loading::PrepareScreenForIntroLoading() {
    // What is left of an earlier run is stopped before the flags are reset, so that it cannot set
    // them again for this one.
    CancelPendingSteps();
    loadingSequence.Kill();
    loadingPauseReason = PauseReason::None;
    finishedLoading = false;
    finishedAnimating = false;
    fakeProgress = 0;

    CoverScreen();
    scenery->Show();
    scenery->SetFloor(progressBar->GetObject().position.y);
    progressBar->Set(0);
    progressBar->Group().alpha = 0;
    quillmereLogo->color.a = 0;
    ShowPage(*initialLoadingScreen);
    introAnim->Play("Maker");
    // With the develop menu the overlay stays until OnLevelLoaded hears of a level other than the
    // menu.
    if (!DevelopOptions::I->developMenu) {
        overlay->SetActive(false);
    }
}

// The calls run in the order of the chain. A pause holds what follows it, OnIntroEnded included,
// which is how PassUpdateGate keeps the intro from ending. The ball drops while the bar fades in,
// and the gate comes after both. Here animationSpeed is a duration, so a larger value is slower.
void Loading::PlayIntro() {
    loadingSequence = Sequence(this)
                          .Call([this] { OnIntroBegun(); })
                          .Append(TweenFade(quillmereLogo, 1, animationSpeed).Ease(Ease::Linear))
                          .Wait(logoDisplayLength)
                          .Call([this] { OnLogoShown(); })
                          .Wait(MOMENT)
                          .Call([this] { CheckConnection(); })
                          .Append(TweenFade(quillmereLogo, 0, animationSpeed).Ease(Ease::Linear))
                          .Call([this] { introAnim->Play("Title"); })
                          .Append(TweenFade(&progressBar->Group(), 1, animationSpeed).Ease(Ease::Linear))
                          .Join(scenery->DropPlayerBall())
                          .Call([this] { PassUpdateGate(); })
                          .Wait(MOMENT)
                          .OnComplete(this, &Loading::OnIntroEnded);
}

void Loading::OnIntroBegun() {
    SoundController::I->PlaySound(Enums::Sounds::IntroLogo);
    // With the update done, the menu can load behind the intro from its first moment. Otherwise
    // the check is started, but not before the login.
    if (AssetsManager::I->UpdateProcessDone) {
        RequestMenu();
    } else if (!AssetsManager::I->UpdateProcessStarted && PFManager::IsLoggedIn()) {
        AssetsManager::I->CheckForUpdate();
    }
}

void Loading::OnLogoShown() {
    SoundController::I->UpdateMusic(Enums::Music::Loading, INTRO_MUSIC_VOLUME);
    scenery->animateEffects = true;
    if (!PFManager::IsLoggedIn()) {
        CloudInfoWindow::I->Init(PauseReason::ConnectionLost, 0);
    }
}

void Loading::CheckConnection() {
    if (DevelopOptions::I->AreAssetsLocal()) {
        return;
    }
    // Catches up on a check that OnIntroBegun left out because the login had not happened yet.
    if (!AssetsManager::I->UpdateProcessStarted && !AssetsManager::I->UpdateCheckDone) {
        AssetsManager::I->CheckForUpdate();
    }
    const NetStatus status = InternetAvailibility::I->GetNetStatus();
    Helper::Translate(loadingGameText, status == NetStatus::NetVerified ? "CheckingForUpdates" : "NoInternet");
    // A pending verification shows the "NoInternet" text as well, but does not open the window.
    if (status != NetStatus::NetVerified && status != NetStatus::PendingVerification) {
        CloudInfoWindow::I->Init(PauseReason::ConnectionLost, 0);
    }
}

void Loading::PassUpdateGate() {
    if (!AssetsManager::I->UpdateProcessDone && !DevelopOptions::I->AreAssetsLocal()) {
        Log::Info("Update process not complete, PAUSE");
        PauseLoading(PauseReason::DownloadUpdate);
    } else {
        Log::Info("Update process compelte, continue loading");
        // With a ballSpeed of 4 the count takes between 1 and 3 seconds.
        const float seconds = Random::I->Float(SHORTEST_FAKE_PROGRESS, LONGEST_FAKE_PROGRESS) * scenery->ballSpeed;
        // Runs apart from loadingSequence, so the intro may end before the count does.
        TweenInt(this, fakeProgress, fakeLoadingPercentage, seconds, [this](int value) {
            fakeProgress = value;
            UpdateProgress(-1);
        });
    }
    Log::Info("Is playing : {}", loadingSequence.IsPlaying() ? "True" : "False");
}

void Loading::OnIntroEnded() {
    scenery->Hover(0, scenery->ballFloatHeight);
    finishedAnimating = true;
    loadingSequence = {};
    pendingRoutine = StartRoutine(FinishLoading());
}

void Loading::RequestMenu() {
    if (Scenes::I->Find(SceneController::MENU_LOGIC_SCENE)) {
        // Tells OnMenuShown that the menu was here before, so that onboarding is not told of it
        // again there.
        gameReloaded = true;
        // Nothing will load, so the event is passed on by hand; FinishLoading would otherwise
        // never learn that the menu is there.
        OnLevelLoaded(SceneController::MENU_LOGIC_SCENE);
    } else if (!std::exchange(menuRequested, true)) {
        SceneController::I->RequestLevel(SceneController::MENU_LOGIC_SCENE);
    }
}

void Loading::OnLevelLoadingProgress(const std::string&, int progress) {
    realProgress = progress;
    UpdateProgress(-1);
}

void Loading::OnLevelLoaded(const std::string& levelName) {
    if (levelName == SceneController::MENU_LOGIC_SCENE) {
        finishedLoading = true;
        pendingRoutine = StartRoutine(FinishLoading());
    } else if (DevelopOptions::I->developMenu) {
        overlay->SetActive(false);
    }
}

Routine Loading::FinishLoading() {
    // Whichever of loading and animation ends first leaves here; the other starts the routine
    // again and goes on.
    if (!finishedLoading || !finishedAnimating) {
        co_return;
    }
    // The fake progress may still be counting, and must not have the last word.
    realProgress = FULL_PROGRESS;
    progressBar->Set(FULL_PROGRESS);
    // The title is missing when the intro was skipped, as the page opens with "Maker".
    if (introAnim->CurrentName() != "Title") {
        introAnim->Play("Title");
    }
    const auto stage = OnboardingController::I->Stage();
    // These two lessons go straight to their course, without waiting for the menu to be ready or
    // closing this screen.
    if (stage == OnboardingStage::Controls || stage == OnboardingStage::ShotsAndTimeout) {
        StartTutorial();
        co_return;
    }
    co_await Until(IsMenuReady);
    scenery->FadeEffects(animationSpeed);
    co_await TweenFade(&progressBar->Group(), 0, animationSpeed).Ease(Ease::Linear);
    HandOverBall([this] { OnMenuShown(); });
}

void Loading::StartTutorial() {
    progressBar->Group().alpha = 0;
    scenery->FadeEffects(0);
    Delay(MOMENT, [] { HomeScreen::I->SetupBall(); });
    // Also after a second intro: only the lesson's course takes this screen away.
    OnboardingController::I->OnMenuLoaded();
}

void Loading::OnMenuShown() {
    // First, since a lesson that begins here may show the screen again.
    Close();
    if (!gameReloaded) {
        OnboardingController::I->OnMenuLoaded();
    }
    HomeScreen::I->UpdateGemsMadnessVisibility(true);
}

}  // namespace vantorel
