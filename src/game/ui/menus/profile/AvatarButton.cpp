/*
 * Shows one avatar as a toggle button, with its lock, its new ribbon and its selection mark.
 * SetAvatar binds the button to an avatar and has to come before UpdateLock or UpdateIsNew, which
 * read it unchecked. After that, events from the avatar and from the shared storage keep the
 * picture current.
 */
#include "game/ui/menus/profile/AvatarButton.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"

namespace vantorel {

REGISTER_COMPONENT(AvatarButton);

void AvatarButton::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Require("avatar", avatar);
    fields.Require("hint", hint);
    fields.Require("overlay", overlay);
    fields.Require("lockImage", lockImage);
    fields.Require("newRibbon", newRibbon);
    fields.Require("selectedMark", selectedMark);
    fields.Require("anim", anim);
}

void AvatarButton::Create() {
    ToggleButton::Create();
    TemporaryStorage::I->OnAvatarUnlocked.Subscribe(this, &AvatarButton::OnAvatarUnlocked);
}

void AvatarButton::SetAvatar(Avatar& value) {
    // A button can be given another avatar; without this, changes to the former one would still
    // refresh it. Only a pointer is kept, so the avatar has to outlive its use here.
    if (avatarObject) {
        avatarObject->IsNewChanged.Unsubscribe(this);
    }
    avatarObject = &value;
    avatar->sprite = Sprite::Named(value.sprite);
    value.IsNewChanged.Subscribe(this, &AvatarButton::UpdateIsNew);
    UpdateLock();
    UpdateIsNew();
}

void AvatarButton::Select(bool selected) {
    ToggleButton::Select(selected);
    selectedMark->SetActive(selected);
}

void AvatarButton::UpdateLock() {
    const bool locked = !avatarObject->unlocked;
    overlay->SetActive(locked);
    lockImage->SetActive(locked);
    hint->SetInteractive(locked);
    SetLocked(locked);
    // Plays whenever the avatar is found unlocked, so also when SetAvatar binds one that already
    // was.
    if (!locked) {
        anim->Play(0);
    }
}

void AvatarButton::UpdateIsNew() {
    const bool isNew = avatarObject->IsNew();
    newRibbon->SetActive(isNew);
    if (isNew) {
        InGameNotifications::I->RegisterNotification(InGameNotifications::IDs::Profile);
    }
}

void AvatarButton::OnAvatarUnlocked(Avatar& unlocked) {
    // The event announces every unlocked avatar to every button; the address tells whether it is
    // this one's.
    if (&unlocked != avatarObject) {
        return;
    }
    // The ribbon is not refreshed here but left to the IsNewChanged subscription.
    unlocked.SetIsNew(true);
    UpdateLock();
}

}  // namespace vantorel
