/*
 * Holds a pointer to one emote, previews it as a frozen frame and sends it on a tap. The preview
 * loads only while the button is on, and SwitchedOn catches up on an emote set before. Sending
 * returns the bar to its main page, even without an emote.
 */
#include "game/ui/hud/bar/EmoteButtonGame.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Fields.h"
#include "game/data/definitions/Emote.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/ui/hud/BottomBarGame.h"

namespace vantorel {

REGISTER_COMPONENT(EmoteButtonGame);

void EmoteButtonGame::Describe(Fields& fields) {
    fields.Require("icon", icon);
    fields.AddHandler("Send", [this] { Send(); });
}

void EmoteButtonGame::SetEmote(const Emote* value) {
    emote = value;
    if (IsOn()) {
        ShowPreview();
    }
}

void EmoteButtonGame::ShowPreview() {
    if (emote) {
        icon->Load(emote->FigureAddress());
        icon->Freeze(emote->animation, emote->previewFrameTime);
    }
}

void EmoteButtonGame::Send() {
    if (emote) {
        EmotesManager::I->SendEmote(*emote, EmotesManager::PLAYER_BALL);
    }
    BottomBarGame::I->SetPage(BottomBarGame::Pages::Main);
}

}  // namespace vantorel
