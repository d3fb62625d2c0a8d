#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "game/data/Enums.h"
#include "game/data/OnboardingStage.h"
#include "game/data/ShopProduct.h"

namespace vantorel {

class Chest;

/// Minutes by Enums::Booster.
using BoosterMinutes = std::array<int, 3>;

/// All that the player's state needs from the rest of the game. One lives for as long as the world does.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual Event<>& OnLoggedIn() = 0;

    /// The game's clock, which setting the device's date does not move during a run.
    virtual DateTime CurrentTime() const = 0;

    /// The running lesson, and the last one that was saved.
    virtual std::optional<OnboardingStage> Stage() const = 0;
    virtual std::optional<OnboardingStage> LastStage() const = 0;

    /// Tells the running lesson that the player upgraded a club.
    virtual void ClubUpgraded() = 0;

    virtual void SendNotification(Enums::Notifications id, DateTime time) = 0;
    virtual void CancelNotification(Enums::Notifications id) = 0;
    virtual void SendAnalytics(const std::string& name, const std::map<std::string, int>& parameters) = 0;

    /// The scene name of the loaded course; empty when there is none.
    virtual std::string ActiveLevelName() const = 0;

    /// The trophy road's percent chance that a chest's slot avoids clubs; none until that screen exists.
    virtual std::optional<int> ChestSkinChance() const = 0;

    /// Of the open shop. The space is in canvas units.
    virtual ShopItemOrder ShopOrder() const = 0;
    virtual float ShopRemainingSpace() const = 0;

    /// The window credits the chest. `claimed` may be empty, in both of these.
    virtual void OpenChestClaimWindow(std::shared_ptr<Chest> chest, bool force, std::function<void()> claimed) = 0;
    virtual void OpenNewElementWindow(char element, BoosterMinutes boosters, std::function<void()> claimed) = 0;
    virtual void OpenDealPurchaseWindow() = 0;
    virtual void OpenPassPurchaseWindow() = 0;

    /// Limits the main tab bar to these screens.
    virtual void SetAllowedScreens(const std::vector<int>& screens) = 0;

protected:
    Host() : Service(this) {}
};

}  // namespace vantorel
