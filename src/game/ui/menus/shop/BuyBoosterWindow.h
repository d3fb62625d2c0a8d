#pragma once

#include "engine/core/Event.h"
#include "game/data/Enums.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class HintTrigger;
class Label;
class UILabel;
class UIPowerup;

/// Offers a pack of one power-up for coins, or announces a new power-up and starts its lesson.
class BuyBoosterWindow final : public Window<BuyBoosterWindow> {
public:
    /// With the amount, once it is paid for. The listener adds it.
    static inline Event<Enums::Powerup, int> OnBoosterBought;

    void Describe(Fields& fields) override;

    /// With `claim` the power-up is new: the only way out is its lesson.
    void Init(Enums::Powerup offered, bool claim);

    static constexpr int PRICE = 1500;

private:
    void Start() override;

    void UpdateCoins();
    void Buy(bool affordable);
    void Claim();

    Ref<UILabel> label;
    Ref<Label> title;
    Ref<Label> powerupName;
    Ref<Label> powerupDesc;
    Ref<CustomButton> buyButton;
    Ref<CustomButton> claimButton;
    Ref<UIPowerup> uiBooster;
    Ref<HintTrigger> hint;
    int price = PRICE;
    int boosterAmount = 3;
    Enums::Powerup booster = Enums::Powerup::Jump;
};

}  // namespace vantorel
