/*
 * Mirrors the player's name, avatar, pass, coins and keys, and opens the screens and windows
 * behind its buttons. Create wires the taps; Start subscribes to the stored player data and the
 * onboarding stage, then runs each update once. From then on events drive the same update methods,
 * most of which read the current state again instead of being handed it.
 */
#include "game/ui/toolkit/displays/TopBar.h"

#include "engine/animation/Sequence.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Shine.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/DevelopOptions.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/shop/BuyKeysWindow.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr int PROFILE_SCREEN = 3;
constexpr float PUNCH_SCALE = 1.25f;
constexpr float PUNCH_SECONDS = 0.1f;

}  // namespace

REGISTER_COMPONENT(TopBar);

void TopBar::Describe(Fields& fields) {
    fields.Require("avatarFader", avatarFader);
    fields.Require("avatarImage", avatarImage);
    fields.Require("playerNameText", playerNameText);
    fields.Require("coinsText", coinsText);
    fields.Require("keysNumberText", keysNumberText);
    fields.Require("coinsPlusIcon", coinsPlusIcon);
    fields.Require("avatarButton", avatarButton);
    fields.Require("coinsButton", coinsButton);
    fields.Require("keysButton", keysButton);
    fields.Require("shineBorder", shineBorder);
    fields.Require("shineName", shineName);
}

void TopBar::UpdateName() {
    playerNameText->text = TemporaryStorage::I->Name;
}

void TopBar::UpdateAvatar() {
    // With no avatar selected the sprite stays empty, which also disables the image below.
    const Avatar* avatar = TemporaryStorage::I->GetSelectedAvatar();
    const Sprite picture = avatar ? Atlas::I->Find(avatar->sprite) : Sprite();
    avatarImage->sprite = picture;
    // An image without a sprite would fill its frame.
    avatarImage->SetEnabled(static_cast<bool>(picture));
}

void TopBar::UpdateAvatarAndName() {
    // Without the pass only the shines are stopped; the frame and the name's colour stay as they
    // are.
    if (!TemporaryStorage::I->PassPackClaimed) {
        shineBorder->Stop();
        shineName->Stop();
        return;
    }
    // Running this again does no harm, since the fader ignores a target it already has.
    avatarFader->FadeTo(Helper::PASS_FRAME);
    playerNameText->color = Helper::I->PassBoughtColor;
    shineBorder->Play();
    shineName->Play();
}

void TopBar::UpdateText(Label& text, int value) {
    text.text = Helper::FormatMoneyShort(value);
    // Coins can change again within the 0.2 s of a punch. The old sequence is dropped, so that two
    // do not pull at the same scale.
    KillTweens(&text);
    // Grows to 1.25 and back in 0.1 s each. The end is a fixed 1 rather than the scale at the
    // start, so a punch that was cut short leaves no lasting growth.
    Sequence(&text)
        .Append(TweenScale(&text.GetObject(), PUNCH_SCALE, PUNCH_SECONDS).Ease(Ease::Linear))
        .Append(TweenScale(&text.GetObject(), 1, PUNCH_SECONDS).Ease(Ease::Linear));
}

void TopBar::UpdateKeysText(int value) {
    keysNumberText->text = Helper::FormatNumber(value);
}

void TopBar::UpdateOnboardingState() {
    // With local assets the plus is hidden whatever the stage, and the coins button keeps the
    // state it has.
    if (DevelopOptions::I->AreAssetsLocal()) {
        coinsPlusIcon->SetActive(false);
    } else {
        // The plus and the coins button depend on LastStage, while the step for TrophyRoad below
        // looks at Stage.
        const bool isFinished = OnboardingController::I->LastStage() == OnboardingStage::OnboardingFinished;
        coinsPlusIcon->SetActive(isFinished);
        coinsButton->SetInteractable(isFinished);
    }
    if (OnboardingController::I->Stage() == OnboardingStage::TrophyRoad) {
        HomeScreen::I->SetAllowedScreens({});
    }
}

void TopBar::Create() {
    avatarButton->OnTap.Subscribe(this, [] {
        // A bar can stand without the home screen, as in the gallery.
        if (HomeScreen::I) {
            HomeScreen::I->mainBar->SwitchScreen(PROFILE_SCREEN);
        }
    });
    keysButton->OnTap.Subscribe(this, [this] {
        // When the window does not open, the refusal is shown on the keys button itself.
        if (!SharedWindowManager::Open<BuyKeysWindow>()) {
            HomeScreen::Refuse(keysButton->GetObject());
        }
    });
    coinsButton->OnTap.Subscribe(this, [] { ShopWindow::Browse(); });
}

void TopBar::Start() {
    // The player data and the onboarding controller must exist by now, as both are used without a
    // check.
    TemporaryStorage& player = *TemporaryStorage::I;
    player.NameChanged.Subscribe(this, &TopBar::UpdateName);
    player.AvatarChanged.Subscribe(this, &TopBar::UpdateAvatar);
    player.OnPassPackClaimed.Subscribe(this, &TopBar::UpdateAvatarAndName);
    player.CoinsChanged.Subscribe(this, &TopBar::UpdateCoins);
    player.KeysChanged.Subscribe(this, &TopBar::UpdateKeysText);
    OnboardingController::I->OnboardingStageChanged.Subscribe(this, &TopBar::UpdateOnboardingState);

    // The events only tell of later changes, so each part is filled once here. For the coins this
    // includes the punch.
    UpdateName();
    UpdateAvatar();
    UpdateAvatarAndName();
    UpdateCoins();
    UpdateKeysText(player.Keys);
    UpdateOnboardingState();
}

// Takes no value from the event and reads the stored coins, so Start can call it the same way.
void TopBar::UpdateCoins() {
    UpdateText(*coinsText, TemporaryStorage::I->Coins);
}

}  // namespace vantorel
