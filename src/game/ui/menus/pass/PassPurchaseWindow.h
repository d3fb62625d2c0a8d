#pragma once

#include <vector>

#include "game/startup/IAPManager.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class HintTrigger;
class Image;
class Label;
class SequencePlayer;

/// Offers the season's exclusive rewards for coins, with this month's hat on show.
class PassPurchaseWindow final : public Window<PassPurchaseWindow> {
public:
    static constexpr int PRICE = 2500;

    void Describe(Fields& fields) override;

    /// Grants the exclusive track; any other product is not this window's.
    void OnPurchased(IAPManager::Products product, const std::string& productId);

    void LoadPrice();
    void UpdateAvatar();
    void PlayOpeningAnimation();

private:
    void Create() override;
    void Start() override;
    void SwitchedOn() override;

    void Opened(bool opened);
    void Activate(bool affordable);
    void ShowHatOfTheMonth();

    Ref<CustomButton> activateButton;
    Ref<Object> purchasedGo;
    Ref<Image> avatarImage;
    Ref<Image> hatImage;
    Ref<Image> hatImageShadow;
    Ref<Label> hatNameText;

    /// One a season, each named after it.
    std::vector<Ref<SequencePlayer>> seasons;
    Ref<Label> month;
    Ref<HintTrigger> coinsHint;
    Ref<SequencePlayer> season;
};

}  // namespace vantorel
