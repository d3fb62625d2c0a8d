/*
 * Answers the player state's questions and requests by passing them to the controllers, managers
 * and windows that handle them. Where a screen or window may be absent, the method falls back to a
 * neutral answer or finishes the request without showing anything. The windows for new worlds are
 * the one part with state of its own: a queue and a flag make them open one after another.
 */
#include "app/GameHost.h"

#include "game/course/round/SceneController.h"
#include "game/data/chests/Chest.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AnalyticsController.h"
#include "game/startup/NotificationManager.h"
#include "game/startup/PFManager.h"
#include "game/ui/menus/chests/ChestClaimWindow.h"
#include "game/ui/menus/element/NewElementWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/pass/PassPurchaseWindow.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/menus/shop/DealPurchaseWindow.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

/// Between one world's window closing and the next one's opening.
constexpr float NEXT_ELEMENT_SECONDS = 0.4f;

}  // namespace

bool GameHost::IsLoggedIn() const {
    return PFManager::IsLoggedIn();
}

Event<>& GameHost::OnLoggedIn() {
    return PFManager::OnLoggedIn;
}

DateTime GameHost::CurrentTime() const {
    return PFManager::CurrentTime();
}

std::optional<OnboardingStage> GameHost::Stage() const {
    return OnboardingController::I->Stage();
}

std::optional<OnboardingStage> GameHost::LastStage() const {
    return OnboardingController::I->LastStage();
}

void GameHost::ClubUpgraded() {
    OnboardingController::I->ClubUpgraded();
}

void GameHost::SendNotification(Enums::Notifications id, DateTime time) {
    NotificationManager::Send(id, time);
}

void GameHost::CancelNotification(Enums::Notifications id) {
    NotificationManager::Cancel(id);
}

void GameHost::SendAnalytics(const std::string& name, const std::map<std::string, int>& parameters) {
    // The pairs are copied by range into whatever container Send takes.
    AnalyticsController::Send(name, {parameters.begin(), parameters.end()});
}

std::string GameHost::ActiveLevelName() const {
    return SceneController::I->activeLevelName;
}

void GameHost::SetAllowedScreens(const std::vector<int>& screens) {
    // Without a home screen the list is dropped, not kept for a later one.
    if (HomeScreen::I) {
        HomeScreen::I->SetAllowedScreens(screens);
    }
}

// The window takes over the chest and the callback if it opens. Otherwise the chest is claimed on
// the spot and the callback, which may be empty, runs before this returns; `force` then has no
// effect.
void GameHost::OpenChestClaimWindow(std::shared_ptr<Chest> chest, bool force, std::function<void()> claimed) {
    if (auto* window = SharedWindowManager::Open<ChestClaimWindow>()) {
        window->Init(std::move(chest), force, std::move(claimed));
        return;
    }
    // Without the menu there is nothing to show it in.
    chest->SilentClaim();
    if (claimed) {
        claimed();
    }
}

// The window shows one world at a time, so those that open together take turns.
void GameHost::OpenNewElementWindow(char element, BoosterMinutes boosters, std::function<void()> claimed) {
    newElements.push_back({element, boosters, std::move(claimed)});
    // While a world is showing, the new one only joins the queue, and the callback of the current
    // window leads on to it.
    if (!isShowingElement) {
        ShowNextElement();
    }
}

void GameHost::ShowNextElement() {
    // The flag stays true until a call finds the queue empty. That covers the pause between two
    // windows, so a world that arrives during the pause waits its turn too.
    isShowingElement = !newElements.empty();
    if (!isShowingElement) {
        return;
    }
    // The entry leaves the queue before its callback can run, because that callback may itself
    // queue another world.
    NewElement next = std::move(newElements.front());
    newElements.pop_front();
    auto* window = SharedWindowManager::Open<NewElementWindow>();
    if (!window) {
        if (next.claimed) {
            next.claimed();
        }
        // With no window to wait for, the rest of the queue is worked off at once, each entry
        // running its callback in order.
        ShowNextElement();
        return;
    }
    // Both this callback and the delayed call hold `this`, so the host has to live until they have
    // run.
    window->Init(next.element, next.boosters, [this, claimed = std::move(next.claimed)] {
        if (claimed) {
            claimed();
        }
        Helper::I->InvokeIn(NEXT_ELEMENT_SECONDS, [this] { ShowNextElement(); });
    });
}

std::optional<int> GameHost::ChestSkinChance() const {
    if (!TrophyRoadScreen::I) {
        return std::nullopt;
    }
    return TrophyRoadScreen::I->GetChestSkinChance();
}

void GameHost::OpenDealPurchaseWindow() {
    SharedWindowManager::Open<DealPurchaseWindow>();
}

void GameHost::OpenPassPurchaseWindow() {
    SharedWindowManager::Open<PassPurchaseWindow>();
}

ShopItemOrder GameHost::ShopOrder() const {
    // A closed shop reports NoPayment here, and no remaining space below.
    return ShopWindow::I ? ShopWindow::I->Order : ShopItemOrder::NoPayment;
}

float GameHost::ShopRemainingSpace() const {
    return ShopWindow::I ? ShopWindow::I->GetRemainingSpace() : 0;
}

}  // namespace vantorel
