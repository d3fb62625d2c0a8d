/*
 * Implements Host out of public fields: questions are answered from what the test has stored, and
 * requests are written down instead of carried out. A window request keeps its callback, so the
 * test decides when, or whether, the claim goes through. The time alone comes from elsewhere, from
 * the Clock service, which must exist before it is asked for.
 */
#pragma once

#include "engine/platform/Clock.h"
#include "game/data/Host.h"
#include "game/data/chests/Chest.h"

namespace vantorel {

/// Stands in for the rest of the game: a test sets what it answers and reads what it was asked to do.
class FakeHost final : public Host {
public:
    struct ChestWindow {
        std::shared_ptr<Chest> chest;
        bool force;
        // Stored and not called here; a test calls it to go on as after a claim.
        std::function<void()> claimed;
    };

    struct ElementWindow {
        char element;
        BoosterMinutes boosters;
        std::function<void()> claimed;
    };

    bool IsLoggedIn() const override { return isLoggedIn; }
    // Returns the field itself, so a test raises `loggedIn` to reach the subscribers. That leaves
    // `isLoggedIn` as it was; the test sets it separately.
    Event<>& OnLoggedIn() override { return loggedIn; }
    // With a lead of two hours, a device time of 10:00 reads as 12:00 in the game.
    DateTime CurrentTime() const override { return Clock::I->Now() + gameClockLead; }
    std::optional<OnboardingStage> Stage() const override { return stage; }
    std::optional<OnboardingStage> LastStage() const override { return lastStage; }
    std::string ActiveLevelName() const override { return activeLevelName; }
    std::optional<int> ChestSkinChance() const override { return chestSkinChance; }
    ShopItemOrder ShopOrder() const override { return shopOrder; }
    float ShopRemainingSpace() const override { return shopRemainingSpace; }

    void ClubUpgraded() override { ++clubUpgrades; }
    // One time is kept for each id: a second request replaces the first, and cancelling erases the
    // entry, so the map holds what is still scheduled.
    void SendNotification(Enums::Notifications id, DateTime time) override { notifications[id] = time; }
    void CancelNotification(Enums::Notifications id) override { notifications.erase(id); }
    void OpenDealPurchaseWindow() override { purchaseWindows.emplace_back("deal"); }
    void OpenPassPurchaseWindow() override { purchaseWindows.emplace_back("pass"); }
    void SetAllowedScreens(const std::vector<int>& screens) override { allowedScreens = screens; }

    void SendAnalytics(const std::string& name, const std::map<std::string, int>& parameters) override {
        // Keeps the parameters of the latest event of each name; sending one twice leaves a single
        // entry.
        analytics[name] = parameters;
    }

    void OpenChestClaimWindow(std::shared_ptr<Chest> chest, bool force, std::function<void()> claimed) override {
        // The record shares ownership of the chest, which therefore lives at least as long as the
        // record does.
        chestWindows.push_back({std::move(chest), force, std::move(claimed)});
    }

    void OpenNewElementWindow(char element, BoosterMinutes boosters, std::function<void()> claimed) override {
        elementWindows.push_back({element, boosters, std::move(claimed)});
    }

    bool isLoggedIn = true;
    Event<> loggedIn;

    /// How far the game's clock is ahead of the device's.
    TimeSpan gameClockLead{};
    std::optional<OnboardingStage> stage;
    std::optional<OnboardingStage> lastStage;
    std::string activeLevelName;
    std::optional<int> chestSkinChance;
    ShopItemOrder shopOrder = ShopItemOrder::Payment;
    float shopRemainingSpace = 0;

    int clubUpgrades = 0;
    std::map<Enums::Notifications, DateTime> notifications;
    std::map<std::string, std::map<std::string, int>> analytics;
    std::vector<ChestWindow> chestWindows;
    std::vector<ElementWindow> elementWindows;
    // "deal" or "pass" for each request, in the order they came.
    std::vector<std::string> purchaseWindows;
    std::vector<int> allowedScreens;
};

}  // namespace vantorel
