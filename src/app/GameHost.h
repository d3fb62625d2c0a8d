#pragma once

#include <deque>

#include "game/data/Host.h"

namespace vantorel {

/// Connects the player's state to the rest of the game. It must outlive the world's scenes.
class GameHost final : public Host {
public:
    bool IsLoggedIn() const override;
    Event<>& OnLoggedIn() override;
    DateTime CurrentTime() const override;

    std::optional<OnboardingStage> Stage() const override;
    std::optional<OnboardingStage> LastStage() const override;
    void ClubUpgraded() override;

    void SendNotification(Enums::Notifications id, DateTime time) override;
    void CancelNotification(Enums::Notifications id) override;
    void SendAnalytics(const std::string& name, const std::map<std::string, int>& parameters) override;

    std::string ActiveLevelName() const override;
    void SetAllowedScreens(const std::vector<int>& screens) override;

    void OpenChestClaimWindow(std::shared_ptr<Chest> chest, bool force, std::function<void()> claimed) override;
    void OpenNewElementWindow(char element, BoosterMinutes boosters, std::function<void()> claimed) override;
    std::optional<int> ChestSkinChance() const override;

    void OpenDealPurchaseWindow() override;
    void OpenPassPurchaseWindow() override;
    ShopItemOrder ShopOrder() const override;
    float ShopRemainingSpace() const override;

private:
    /// A world that waits for the window of the one before to close.
    struct NewElement {
        char element;
        BoosterMinutes boosters;
        std::function<void()> claimed;
    };

    void ShowNextElement();

    std::deque<NewElement> newElements;
    bool isShowingElement = false;
};

}  // namespace vantorel
