/*
 * Shows one emote as a frozen preview or plays it once, with its lock and its ribbon for new ones.
 * SetEmote is the single entry for both modes: PlayEmote and StopPlaying call it again with the
 * same emote, and the end of a playback leads back to it through StopPlaying. Unlock and is-new
 * events refresh the overlays without touching the figure.
 */
#include "game/ui/menus/emotes/EmoteButtonMenu.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Fields.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"

namespace vantorel {

REGISTER_COMPONENT(EmoteButtonMenu);

void EmoteButtonMenu::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Require("icon", icon);
    fields.Require("overlay", overlay);
    fields.Require("lockImage", lockImage);
    fields.Require("newRibbon", newRibbon);
    fields.Require("hint", hint);
}

void EmoteButtonMenu::Create() {
    ToggleButton::Create();
    // Taken before any emote plays, while the icon still sits under its mask; once SetEmote has
    // moved the icon out, its parent would be the wrong object.
    mask = icon->GetObject().Parent();
    TemporaryStorage::I->OnEmoteUnlocked.Subscribe(this, [this](Emote& unlocked) {
        if (&unlocked == emote) {
            unlocked.SetIsNew(true);
            UpdateLock();
        }
    });
}

void EmoteButtonMenu::SetEmote(Emote* shown, bool play) {
    emote = shown;
    hint->SetInteractive(false);
    // The old playback and subscription end before the new emote is set, so that neither can act
    // on this button for an emote it no longer shows.
    playback.Kill();
    isNewSubscription.Cancel();
    if (!emote) {
        return;
    }
    icon->Load(emote->FigureAddress());
    isNewSubscription = emote->IsNewChanged.Subscribe(this, &EmoteButtonMenu::UpdateIsNew);
    UpdateLock();
    UpdateIsNew();
    playing = play;
    if (play) {
        icon->GetObject().SetParent(*mask->Parent());
        playback = icon->Play(emote->animation).OnComplete(this, [this] { StopPlaying(); });
    } else {
        icon->GetObject().SetParent(*mask);
        icon->Freeze(emote->animation, emote->previewFrameTime);
    }
}

void EmoteButtonMenu::PlayEmote() {
    SetEmote(emote, true);
}

void EmoteButtonMenu::StopPlaying() {
    // A still button is left alone, so it does not load and freeze its figure again.
    if (playing) {
        SetEmote(emote, false);
    }
}

void EmoteButtonMenu::UpdateLock() {
    const bool locked = emote && !emote->unlocked;
    overlay->SetActive(locked);
    lockImage->SetActive(locked);
    hint->SetInteractive(locked);
}

void EmoteButtonMenu::UpdateIsNew() {
    const bool fresh = emote && emote->IsNew();
    newRibbon->SetActive(fresh);
    if (fresh) {
        InGameNotifications::I->RegisterNotification(InGameNotifications::IDs::Emotes);
        // The home screen may not exist, but the notification is registered all the same.
        if (HomeScreen::I) {
            HomeScreen::I->UpdateHomeNotifications();
        }
    }
}

}  // namespace vantorel
