/*
 * Shows the player's name and chosen avatar, and lays out one button per avatar in two lists,
 * owned and locked. Create and Start subscribe the redraw methods to TemporaryStorage, so changes
 * of name or avatar arrive here as events. Init is a routine spread over time: it puts every
 * button into the owned list, then moves the locked ones out and sets isBuilt. From then on
 * UnlockAvatar moves single buttons back. ownedAvatars and lockedAvatars mirror the two scene
 * parents, so a button has to change vector and parent together.
 */
#include "game/ui/menus/profile/ProfileScreen.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/InterfaceParticles.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Shine.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/profile/AvatarButton.h"
#include "game/ui/menus/settings/NameChangeWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/buttons/ToggleGroup.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/displays/UIBanners.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float BUILD_STEP = 0.1f;

}  // namespace

REGISTER_COMPONENT(ProfileScreen);

void ProfileScreen::Describe(Fields& fields) {
    fields.Require("nameText", nameText);
    fields.Require("bannerNameText", bannerNameText);
    fields.Require("editNameButton", editNameButton);
    fields.Require("ownedAvatarsList", ownedAvatarsList);
    fields.Require("lockedAvatarsList", lockedAvatarsList);
    // ResizeLists tests this one for null, so a scene may do without it.
    fields.Add("lockedCaption", lockedCaption);
    fields.Require("scrollRect", scrollRect);
    fields.Require("avatarButtonTemplate", avatarButtonTemplate);
    fields.Require("uibanner", uibanner);
    fields.Require("avatarImage", avatarImage);
    fields.Add("avatarPicture", avatarPicture);
    fields.Add("avatarShine", avatarShine);
    fields.Add("nameShine", nameShine);
    fields.Add("shinecomp", shinecomp);
    fields.AddHandler("ChangeName", [this] { NameChangeWindow::OpenFromSettings(editNameButton->GetObject()); });
}

void ProfileScreen::Create() {
    I = this;
    TemporaryStorage::I->NameChanged.Subscribe(this, &ProfileScreen::UpdateName);
}

void ProfileScreen::Start() {
    TemporaryStorage& player = *TemporaryStorage::I;
    player.OnAvatarUnlocked.Subscribe(this, &ProfileScreen::UnlockAvatar);
    // Init waits one step before its first button, so the name and picture below are drawn before
    // the list starts to fill.
    StartRoutine(Init());
    player.AvatarChanged.Subscribe(this, &ProfileScreen::UpdateAvatar);
    player.OnPassPackClaimed.Subscribe(this, &ProfileScreen::UpdateAvatarAndName);
    UpdateName();
    UpdateAvatar();
}

void ProfileScreen::ScreenEntered() {
    InGameNotifications::I->ClearNotifications(InGameNotifications::IDs::Profile);
    uibanner->SetBanner();
}

// The new marks are cleared on leaving rather than on entering, so they last for the whole visit.
void ProfileScreen::ScreenLeft() {
    for (Avatar* avatar : Catalogue::I->avatars) {
        avatar->SetIsNew(false);
    }
}

void ProfileScreen::UpdateName() {
    const TemporaryStorage& player = *TemporaryStorage::I;
    bannerNameText->text = player.Name;
    nameText->text = player.Name;
    // Without the claimed pack the label keeps the colour it already has.
    if (!player.PassPackClaimed) {
        return;
    }
    nameText->color = Helper::I->PassBoughtColor;
    for (InterfaceParticles* particles : nameShine) {
        particles->Play();
    }
}

void ProfileScreen::UpdateAvatar() {
    const Avatar* chosen = TemporaryStorage::I->GetSelectedAvatar();
    avatarImage->sprite = chosen ? Sprite::Named(chosen->sprite) : Sprite();
    const bool pack = TemporaryStorage::I->PassPackClaimed;
    for (SequencePlayer* shine : avatarShine) {
        // A turning light stands behind the picture, and is seen only while it turns.
        shine->GetObject().SetActive(pack);
        if (pack) {
            shine->Play(0);
        } else {
            shine->Stop();
        }
    }
    for (Shine* effect : shinecomp) {
        if (pack) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
    for (ImageFader* fader : avatarPicture) {
        fader->FadeTo(pack ? Helper::PASS_FRAME : Helper::PLAIN_FRAME);
    }
}

void ProfileScreen::UpdateAvatarAndName() {
    UpdateAvatar();
    UpdateName();
}

void ProfileScreen::UnlockAvatar(Avatar& avatar) {
    // The projection turns an empty reference into null, which never equals the address of a real
    // avatar. While Init is still building, lockedAvatars is empty and the search finds nothing;
    // Init reads the unlocked flag later and sorts the button itself.
    const auto found = std::ranges::find(
        lockedAvatars, &avatar, [](const Ref<AvatarButton>& button) { return button ? button->GetAvatar() : nullptr; });
    if (found == lockedAvatars.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator.
    AvatarButton& button = **found;
    lockedAvatars.erase(found);
    ownedAvatars.emplace_back(&button);
    // Init hides the buttons of locked exclusive avatars, so an unlocked one has to be made active
    // here.
    button.GetObject().SetActive(true);
    button.GetObject().SetParent(ownedAvatarsList->GetObject());
    ResizeLists();
}

void ProfileScreen::ResizeLists() {
    if (!lockedCaption) {
        return;
    }
    // Counts active buttons, not children: a grid that holds only hidden exclusive avatars gets no
    // caption.
    const auto& buttons = lockedAvatarsList->Children();
    lockedCaption->SetActive(std::ranges::any_of(buttons, [](const auto& child) { return child->IsActive(); }));
}

Routine ProfileScreen::Init() {
    co_await Seconds(BUILD_STEP);
    const auto& avatars = Catalogue::I->avatars;
    for (int index = 0; index < std::ssize(avatars); ++index) {
        AvatarButton& button = Instantiate(*avatarButtonTemplate, ownedAvatarsList->GetObject());
        button.GetObject().SetActive(true);
        button.GetObject().name = fmt::format("Avatar{}", index);
        button.SetAvatar(*TemporaryStorage::I->GetAvatar(index));
        button.OnTap.Subscribe(&button, [this, &button] { OnAvatarTapped(button); });
        ownedAvatars.emplace_back(&button);
        co_await Seconds(BUILD_STEP);
    }
    // Runs while all the buttons still stand in this list in catalogue order, before the locked
    // ones leave and shift the positions.
    ownedAvatarsList->Init(TemporaryStorage::I->GetSelectedAvatarIndex());
    // Goes from the back, so that an erase does not shift the indices still to be visited. Each
    // locked button is put at the front of its new list, which keeps catalogue order: with 1 and 3
    // locked, 3 moves first, then 1 goes before it.
    for (auto index = std::ssize(ownedAvatars) - 1; index >= 0; --index) {
        AvatarButton& button = *ownedAvatars[index];
        if (button.GetAvatar()->unlocked) {
            continue;
        }
        ownedAvatars.erase(ownedAvatars.begin() + index);
        lockedAvatars.emplace(lockedAvatars.begin(), &button);
        button.GetObject().SetParent(*lockedAvatarsList);
        button.GetObject().SetSiblingIndex(0);
        button.GetObject().SetActive(!button.GetAvatar()->isExclusive);
    }
    ResizeLists();
    isBuilt = true;
}

void ProfileScreen::OnAvatarTapped(AvatarButton& button) {
    Avatar* avatar = button.GetAvatar();
    if (!avatar->unlocked) {
        return;
    }
    TemporaryStorage::I->SetAvatar(avatar);
    // Reached for unlocked avatars only, so a tap on a locked one leaves the chosen button as it
    // was.
    ownedAvatarsList->Toggle(button, true);
}

}  // namespace vantorel
