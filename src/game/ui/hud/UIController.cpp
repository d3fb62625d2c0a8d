/*
 * Connects the interface to the events of ball, camera and courses, and decides at start-up where
 * the player goes. Create hides the panels that must not show yet; Start subscribes and then
 * either leaves the developers' menu open or goes on to EnterGame after a short delay. EnterGame
 * picks the menu or an onboarding lesson by the last stage. The portal and rewind fades share
 * FadeThrough, and each keeps its sequence so that a new one can replace it.
 */
#include "game/ui/hud/UIController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/camera/CameraBrain.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/match/MatchController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/Counter.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float HAND_OFF_DELAY = 0.1f;
constexpr float PORTAL_HOLD = 0.2f;
constexpr float PORTAL_FADE_OUT = 1;

/// Covers the screen with an overlay and uncovers it again.
Sequence FadeThrough(CanvasGroup* overlay, float fadeIn, float hold, float fadeOut) {
    // A fade that was killed halfway may have left any alpha behind, so each one starts from 0.
    overlay->alpha = 0;
    overlay->GetObject().SetActive(true);
    return Sequence(overlay)
        .Append(TweenFade(overlay, 1, fadeIn))
        .Wait(hold)
        .Append(TweenFade(overlay, 0, fadeOut))
        .Call([overlay] { overlay->GetObject().SetActive(false); });
}

}  // namespace

REGISTER_COMPONENT(UIController);

void UIController::Describe(Fields& fields) {
    fields.Require("resultUIAnimator", resultUIAnimator);
    fields.Require("shotsText", shotsText);
    fields.Require("toggleDevelUIButton", toggleDevelUIButton);
    fields.Require("matchmakingDevelText", matchmakingDevelText);
    fields.Require("ballRing", ballRing);
    fields.Require("ballRingAnimator", ballRingAnimator);
    fields.Require("developMenu", developMenu);
    fields.Require("ingameDevelopMenu", ingameDevelopMenu);
    fields.Require("menuBackground", menuBackground);
    fields.Require("clubTestingUI", clubTestingUI);
    fields.Require("levelSelectUI", levelSelectUI);
    fields.Require("counter", counter);
    fields.Require("distanceText", distanceText);
    fields.Require("portalCanvasGroup", portalCanvasGroup);
    fields.Require("rewindBallCanvasGroup", rewindBallCanvasGroup);
    fields.Require("boostedParticles", boostedParticles);
    fields.AddHandler("ToggleDevelopMenu", [this] { ToggleDevelopMenu(); });
    fields.AddHandler("TestPause", [] { LevelController::I->TogglePause(); });
}

void UIController::TriggerPortalAnimation(float delay) {
    Log::Info("TRIGGER PORTAL ANIMATION");
    // The old fade has to go first. Left running, it would work against the new one on the same
    // overlay and switch the object off in the middle of it.
    portalFade.Kill();
    // The hold is part of `delay`, so the screen begins to clear when `delay` is over: 1 second
    // makes 0.8 of fading in and 0.2 of holding. A delay under 0.2 covers the screen at once and
    // still holds for the full 0.2.
    portalFade = FadeThrough(portalCanvasGroup, std::max(delay - PORTAL_HOLD, 0.0f), PORTAL_HOLD, PORTAL_FADE_OUT);
}

void UIController::TriggerBallRewindAnimation(float halfDuration) {
    rewindFade.Kill();
    // The screen is fully covered just at `halfDuration`, the moment for moving the ball unseen,
    // and clear again after twice that.
    rewindFade = FadeThrough(rewindBallCanvasGroup, halfDuration, 0, halfDuration);
}

void UIController::EnterGame() {
    // Without a saved stage the player is new and begins with the controls.
    const auto stage = OnboardingController::I->LastStage().value_or(OnboardingStage::Controls);
    if (stage == OnboardingStage::OnboardingFinished) {
        OnMainMenuSelected(false);
    } else {
        OnboardingController::I->InitOnboarding(stage);
    }
}

// Clears away the developers' panels as well, since the menu can also be entered while they are
// open.
void UIController::OnMainMenuSelected(bool skipIntro) {
    Loading::I->LoadMenu(skipIntro);
    menuBackground->SetActive(false);
    HideDevelopMenu();
    SetIngameDevelopMenuActive(false);
    toggleDevelUIButton->SetActive(false);
}

void UIController::OpenLevelSelect() {
    levelSelectUI->SetActive(true);
}

void UIController::OnLevelSelected(const std::string& levelName) {
    SceneController::I->RequestGameLevel(levelName);
    HideDevelopMenu();
    GameController::I->GameLevelSelectedDirectly();
}

void UIController::HideDevelopMenu() {
    levelSelectUI->SetActive(false);
    developMenu->SetActive(false);
}

void UIController::SetIngameDevelopMenuActive(bool active) {
    ingameDevelopMenu->SetActive(active);
}

void UIController::ToggleDevelopMenu() {
    SetIngameDevelopMenuActive(!ingameDevelopMenu->IsActive());
}

// Also false when the panel itself is on but one of its parents is off.
bool UIController::IsClubTestingUIActive() const {
    return clubTestingUI->IsActiveInHierarchy();
}

void UIController::Create() {
    I = this;
    clubTestingUI->SetActive(false);
    levelSelectUI->SetActive(false);
    // Stays off until OnLevelPresented decides by the debug mode.
    matchmakingDevelText->SetEnabled(false);
}

void UIController::Start() {
    ListenToBall();
    ListenToCourses();
    // With the developers' menu on, nothing enters the game by itself: the choice is left to that
    // menu, and EnterGame is not scheduled.
    const bool isDeveloping = DevelopOptions::I->developMenu;
    developMenu->SetActive(isDeveloping);
    toggleDevelUIButton->SetActive(isDeveloping);
    if (!isDeveloping) {
        menuBackground->SetActive(true);
        Delay(HAND_OFF_DELAY, [this] { EnterGame(); });
    }
    // Runs in both cases, as a course can be reached from the developers' menu too.
    StartRoutine(WatchBallRing());
}

void UIController::ListenToBall() {
    const PlayerController& player = *PlayerController::I;
    HoleController::I->ballInHole.Subscribe(this, &UIController::OnBallInHole);
    player.GetBallWentIdleEvent().Subscribe(this, &UIController::OnBallWentIdle);
    player.GetAimStartEvent().Subscribe(this, [this] { SetBallRingShown(false); });
    player.GetBallStartedMoving().Subscribe(this, [this] { SetBallRingShown(false); });
    player.GetAimEndEvent().Subscribe(this, &UIController::OnAimEnd);
    player.GetShootBallEvent().Subscribe(this, [this] {
        // The routine of the last shot may still be running, and two of them would write to the
        // same label.
        shotDistance.Stop();
        shotDistance = StartRoutine(ShowShotDistance());
    });
    CameraController::I->brain->Moved.Subscribe(this, &UIController::OnCameraMoved);
}

void UIController::ListenToCourses() {
    SceneController& scenes = *SceneController::I;
    scenes.gameLevelLoaded.Subscribe(this, [this] { menuBackground->SetActive(false); });
    // Cleared as loading begins, so that the last course's countdown does not count for the next
    // one.
    scenes.gameLevelStartedLoading.Subscribe(this, [this] { levelStartCountdownDone = false; });
    scenes.gameLevelFailed.Subscribe(this, &UIController::OnGameLevelFailed);
    Loading::I->levelPresented.Subscribe(this, &UIController::OnLevelPresented);
}

void UIController::OnGameLevelFailed() {
    // With the menu's scene loaded the player still has a way on, so the developers' menu opens
    // only without it.
    developMenu->SetActive(!Scenes::I->Find(SceneController::MENU_LOGIC_SCENE));
}

void UIController::OnLevelPresented() {
    matchmakingDevelText->SetEnabled(DevelopMenuController::DebugMode);
    matchmakingDevelText->text = MatchController::I->GetCurrentMatchmakingDebugInfo();
}

// Shows the straight distance from where the ball last lay, not the length of its path: 3 to the
// side and 4 ahead read "D:5.00". The last value stays on the label when the routine ends.
Routine UIController::ShowShotDistance() {
    const PlayerController& player = *PlayerController::I;
    // Should the ball still be kinematic when the shot event arrives, the loop would end before
    // its first pass without this wait.
    co_await NextFrame();
    while (!player.IsKinematic()) {
        const float distance = glm::distance(player.GetLastIdlePosition(), player.GetPlayerPosition());
        distanceText->text = fmt::format("D:{:.2f}", distance);
        co_await NextFrame();
    }
}

}  // namespace vantorel
