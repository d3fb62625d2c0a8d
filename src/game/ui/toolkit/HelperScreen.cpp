#include "engine/animation/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/menus/home/ApplicationQuitWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/MenuManager.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr int MINIATURE_SORT_ORDER = 5;
constexpr float MINIATURE_LIFT = 50;
constexpr float MINIATURE_RISE = 250;
constexpr float MINIATURE_SECONDS = 1.5f;
constexpr float MINIATURE_GROW_SECONDS = 0.5f;
constexpr float MINIATURE_FADE_SECONDS = 0.5f;

/// A copy over the menu that takes no input.
Object& FloatingCopy(const Object& original, Vec3 worldPosition) {
    Object& copy = original.Copy(MenuManager::Instance->GetObject());
    copy.SetActive(true);
    copy.SetRectSize(original.RectSize());
    copy.SetWorldPosition(worldPosition);
    auto& canvas = copy.GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortOrder = MINIATURE_SORT_ORDER;
    canvas.takesPointer = false;
    return copy;
}

void StepBackFromScreen(const GameController& game) {
    if (game.gameState == GameController::GameState::Menu) {
        // The state reads Menu from the launch on, before there is a menu to quit from.
        if (HomeScreen::I) {
            SharedWindowManager::Open<ApplicationQuitWindow>();
        }
    } else if (!game.IsGameStateLoading() && game.gameState != GameController::GameState::Results) {
        BottomBarGame::I->Pause(BottomBarGame::I->Page == BottomBarGame::Pages::Main);
    }
}

}  // namespace

float Helper::GetScreenWidth() {
    return Canvas::REFERENCE_SIZE.x;
}

float Helper::GetScreenHeight() {
    return Interface::ScreenSize().y / Canvas::PixelsPerUnit();
}

void Helper::PlayMiniatureFX(const Object& objectToCopy, bool isEmote) {
    const Object& original = isEmote && I->emotePlaceholder ? *I->emotePlaceholder : objectToCopy;
    const Ref<Object> copy = &FloatingCopy(original, objectToCopy.WorldPosition());
    const Vec3 fullScale = std::exchange(copy->scale, Vec3(0));
    copy->position.y += MINIATURE_LIFT;
    Sequence(copy)
        .Append(TweenScale(copy, fullScale, MINIATURE_GROW_SECONDS))
        .Join(TweenMoveY(copy, MINIATURE_RISE, MINIATURE_SECONDS).Relative().Ease(Ease::InQuad))
        .Insert(MINIATURE_SECONDS - MINIATURE_FADE_SECONDS,
                TweenFade(&copy->GetOrAdd<CanvasGroup>(), 0, MINIATURE_FADE_SECONDS))
        .Call([copy] { copy->Destroy(); });
}

void Helper::HandleBackKey() {
    // A window that opened unseen behind a second intro would hold it for good.
    if (HomeScreen::I && (!HomeScreen::I->MenuLoaded || Loading::I->IsIntroShown())) {
        return;
    }
    // Under the lessons' dark the window below is all the player sees; closing it would leave nothing to tap.
    if (OnboardingOverlay::I && OnboardingOverlay::I->IsDarkening()) {
        return;
    }
    if (!SharedWindowManager::OpenedWindows.empty()) {
        SharedWindowManager::OpenedWindows.back()->OnBackButtonPressed();
    } else if (GameController::I) {
        StepBackFromScreen(*GameController::I);
    }
}

}  // namespace vantorel
