#include "app/GameHost.h"

#include "game/course/round/SceneController.h"
#include "game/data/chests/Chest.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AnalyticsController.h"
#include "game/startup/NotificationManager.h"
#include "game/startup/PFManager.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/pass/PassPurchaseWindow.h"
#include "game/ui/menus/shop/DealPurchaseWindow.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {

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
    AnalyticsController::Send(name, {parameters.begin(), parameters.end()});
}

std::string GameHost::ActiveLevelName() const {
    return SceneController::I->activeLevelName;
}

void GameHost::SetAllowedScreens(const std::vector<int>& screens) {
    if (HomeScreen::I) {
        HomeScreen::I->SetAllowedScreens(screens);
    }
}

void GameHost::OpenChestClaimWindow(std::shared_ptr<Chest> chest, bool, std::function<void()> claimed) {
    chest->SilentClaim();
    if (claimed) {
        claimed();
    }
}

void GameHost::OpenNewElementWindow(char, BoosterMinutes, std::function<void()> claimed) {
    if (claimed) {
        claimed();
    }
}

void GameHost::OpenDealPurchaseWindow() {
    SharedWindowManager::Open<DealPurchaseWindow>();
}

void GameHost::OpenPassPurchaseWindow() {
    SharedWindowManager::Open<PassPurchaseWindow>();
}

ShopItemOrder GameHost::ShopOrder() const {
    return ShopWindow::I ? ShopWindow::I->Order : ShopItemOrder::NoPayment;
}

float GameHost::ShopRemainingSpace() const {
    return ShopWindow::I ? ShopWindow::I->GetRemainingSpace() : 0;
}

}  // namespace vantorel
