/*
 * Runs one window in two modes, which Init picks after the window is opened: a sale, with balance,
 * price and close button, or an announcement with just the claim button. Start hooks up both
 * buttons whatever the mode. A sale goes from the tap through PayCoins to OnBoosterBought, while a
 * claim starts the power-up's lesson and marks it as explained. Both paths use the booster that
 * Init stored, and end by hiding the window.
 */
#include "game/ui/menus/shop/BuyBoosterWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/shop/CoinPayment.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {
namespace {

// Indexed by the value of Enums::Powerup, so the order must follow that enum. A power-up without
// an entry makes at() in Claim throw std::out_of_range.
constexpr std::array LESSONS{OnboardingStage::PowerupJump, OnboardingStage::PowerupMagnet,
                             OnboardingStage::PowerupSuperAim};

}  // namespace

REGISTER_COMPONENT(BuyBoosterWindow);

void BuyBoosterWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("label", label);
    fields.Require("title", title);
    fields.Require("powerupName", powerupName);
    fields.Require("powerupDesc", powerupDesc);
    fields.Require("buyButton", buyButton);
    fields.Require("claimButton", claimButton);
    fields.Require("uiBooster", uiBooster);
    fields.Require("hint", hint);
    fields.Add("price", price);
    fields.Add("boosterAmount", boosterAmount);
}

void BuyBoosterWindow::Init(Enums::Powerup offered, bool claim) {
    booster = offered;
    uiBooster->SetIcon(booster);
    uiBooster->SetColor(Enums::Color::Blue);
    uiBooster->SetCount(boosterAmount);
    uiBooster->SetCountActive(!claim);
    GetCloseButton()->GetObject().SetActive(!claim);
    label->GetObject().SetActive(!claim);
    buyButton->GetObject().SetActive(!claim);
    claimButton->GetObject().SetActive(claim);

    Helper::Translate(title, claim ? "PowerupUnlocked" : "NeedMore");
    // The enum's value is part of the text's key: a power-up with value 2 reads "PowerupName2" and
    // "PowerupDesc2". Renumbering the enum would change the texts shown.
    const std::string number = std::to_string(static_cast<int>(booster));
    Helper::Translate(powerupName, "PowerupName" + number);
    // The magnet explains itself by its name.
    Object& description = *powerupDesc->GetObject().Parent();
    description.SetActive(booster != Enums::Powerup::Ghost);
    if (booster != Enums::Powerup::Ghost) {
        Helper::Translate(powerupDesc, "PowerupDesc" + number);
    }
}

void BuyBoosterWindow::Start() {
    Window::Start();
    CloseOnRequest();
    TemporaryStorage::I->CoinsChanged.Subscribe(this, &BuyBoosterWindow::UpdateCoins);
    // The subscription reports later changes, so the present balance is shown by hand.
    UpdateCoins();
    buyButton->OnTapCoinsCheck.Subscribe(this, &BuyBoosterWindow::Buy);
    buyButton->SetLabelText(price);
    claimButton->OnTap.Subscribe(this, &BuyBoosterWindow::Claim);
}

void BuyBoosterWindow::UpdateCoins() {
    label->UpdateValue(TemporaryStorage::I->Coins);
}

void BuyBoosterWindow::Buy(bool affordable) {
    if (!PayCoins(*label, *hint, price, affordable)) {
        return;
    }
    // The coins are already taken here, and this window adds nothing to the player's stock.
    // Without a listener the player would pay and get no boosters.
    OnBoosterBought.Raise(booster, boosterAmount);
    SetActive(false);
}

void BuyBoosterWindow::Claim() {
    OnboardingController::I->InitOnboarding(LESSONS.at(static_cast<std::size_t>(booster)));
    TemporaryStorage::I->SetPowerupExplained(booster);
    SetActive(false);
}

}  // namespace vantorel
