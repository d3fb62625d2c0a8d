/*
 * Sells the season's exclusive track for coins. Create picks the animation of the current season
 * and subscribes to the button and to the opening event, and Start fills in the avatar, hat and
 * price. What can change between two visits, the purchase state and the month, is read again at
 * each opening. A purchase runs from the button through Activate to OnPurchased, which sets the
 * shared PassPurchased flag and closes the window; Activate then takes the coins.
 */
#include "game/ui/menus/pass/PassPurchaseWindow.h"

#include <array>

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/BoostNerfManager.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

// From 1 to 12, by the device's local time rather than UTC, so the offer changes at the player's
// own midnight.
unsigned DeviceMonth() {
    return static_cast<unsigned>(DateOf(ToLocal(Clock::I->Now())).month());
}

}  // namespace

REGISTER_COMPONENT(PassPurchaseWindow);

void PassPurchaseWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("activateButton", activateButton);
    fields.Require("purchasedGo", purchasedGo);
    fields.Require("avatarImage", avatarImage);
    fields.Require("hatImage", hatImage);
    fields.Add("hatImageShadow", hatImageShadow);
    fields.Require("hatNameText", hatNameText);
    fields.Add("seasons", seasons);
    fields.Require("month", month);
    fields.Require("coinsHint", coinsHint);
    fields.AddHandler("PlayOpeningAnimation", [this] { PlayOpeningAnimation(); });
}

void PassPurchaseWindow::Create() {
    Window::Create();
    TemporaryStorage& player = *TemporaryStorage::I;
    player.AvatarChanged.Subscribe(this, &PassPurchaseWindow::UpdateAvatar);
    const std::string current = player.CurrentPass ? player.CurrentPass->name : "";
    for (SequencePlayer* each : seasons) {
        // Only the first match is kept and left active. If no name matches, season stays empty and
        // PlayOpeningAnimation does nothing.
        const bool isCurrent = !season && each->GetObject().name == current;
        if (isCurrent) {
            season = each;
        }
        each->GetObject().SetActive(isCurrent);
    }
    OnOpened.Subscribe(this, &PassPurchaseWindow::Opened);
    activateButton->OnTapCoinsCheck.Subscribe(this, &PassPurchaseWindow::Activate);
}

void PassPurchaseWindow::Start() {
    Window::Start();
    UpdateAvatar();
    CloseOnRequest();
    TemporaryStorage::I->PassCountdownChanged.Subscribe(this,
                                                        [this](TimeSpan left) { activateButton->SetLabelText(left); });
    ShowHatOfTheMonth();
    LoadPrice();
}

void PassPurchaseWindow::SwitchedOn() {
    SoundController::I->PlaySound(Enums::Sounds::PassWelcome, true);
}

// Runs on closing too, where only the music changes.
void PassPurchaseWindow::Opened(bool opened) {
    // Over the pass window its own music goes on.
    if (!SharedWindowManager::IsOpened<Pass>()) {
        SoundController::I->UpdateMusic(opened ? Enums::Music::Pass : Enums::Music::Menu);
    }
    if (!opened) {
        return;
    }
    const bool purchased = TemporaryStorage::I->PassPurchased;
    activateButton->GetObject().SetActive(!purchased);
    purchasedGo->SetActive(purchased);
    // MONTHS counts from 0 and DeviceMonth from 1: March is 3 and is found at index 2.
    Helper::Translate(month, MONTHS.at(DeviceMonth() - 1));
}

// The month number doubles as the hat's id, so each month needs a hat with an id from 1 to 12.
// Without one the error is logged and the images and name stay as they were.
void PassPurchaseWindow::ShowHatOfTheMonth() {
    const auto* hat = TemporaryStorage::I->GetCustomization<Customization>(Enums::Customization::Hat,
                                                                           static_cast<int>(DeviceMonth()));
    if (!hat) {
        Log::Error("There is no hat for this month's pass offer");
        return;
    }
    for (Image* image : {hatImage.Get(), hatImageShadow.Get()}) {
        // The shadow is optional and may be empty.
        if (image) {
            image->sprite = Atlas::I->Find(hat->icon);
        }
    }
    hatNameText->text = ToUpper(Helper::Translate(hat->translationID)) + " HAT";
}

void PassPurchaseWindow::LoadPrice() {
    activateButton->SetContentText(std::to_string(PRICE));
    activateButton->SetLabelText(PRICE);
}

void PassPurchaseWindow::UpdateAvatar() {
    const Avatar* avatar = TemporaryStorage::I->GetSelectedAvatar();
    avatarImage->sprite = avatar ? Atlas::I->Find(avatar->sprite) : Sprite();
    // With no avatar selected, or no sprite found for it, the image is switched off instead of
    // being drawn empty.
    avatarImage->SetEnabled(static_cast<bool>(avatarImage->sprite));
}

void PassPurchaseWindow::PlayOpeningAnimation() {
    if (season) {
        season->Play(0);
    }
}

// Relies on the button's event for whether the player can pay: the balance is not checked again
// before PRICE is subtracted. A balance of 3000 ends at 500.
void PassPurchaseWindow::Activate(bool affordable) {
    if (!affordable) {
        coinsHint->ShowHint();
        return;
    }
    // Not through PayCoins, which charges first: the pass is granted before its coins go, so that a game stopped
    // between the two saves never leaves the player charged without the pass.
    OnPurchased(IAPManager::Products::Pass, IAPManager::I->productIDs.at(IAPManager::Products::Pass));
    TemporaryStorage::I->Coins -= PRICE;
}

void PassPurchaseWindow::OnPurchased(IAPManager::Products product, const std::string& /*productId*/) {
    // Any other product leaves the flag and the window untouched.
    if (product != IAPManager::Products::Pass) {
        return;
    }
    // The pass window opens its exclusive track when it hears of this.
    TemporaryStorage::I->PassPurchased = true;
    BoostNerfManager::I->MadePurchase();
    // The window is already inactive when control returns to Activate, which still has the coins
    // to take.
    SetActive(false);
}

}  // namespace vantorel
