#include "game/match/emotes/EmotesManager.h"

#include "engine/animation/Rig.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/ComponentType.h"
#include "game/data/definitions/Emote.h"
#include "game/match/CaptureReplay.h"

namespace vantorel {

REGISTER_COMPONENT(EmotesManager);

void EmotesManager::Create() {
    I = this;
    // An emote shows suddenly, and the pages of its parts, decoded only then, would hold that frame for tens of
    // milliseconds each. At their smallest they cost little to keep, and stand in while its own size is decoded.
    for (const int page : Atlas::I->PagesOf(FIGURE_PARTS)) {
        heldParts.emplace_back(page, Atlas::I->Levels(page) - 1);
        Atlas::I->Hold(page, heldParts.back().second);
    }
}

void EmotesManager::Destroyed() {
    for (const auto& [page, level] : std::exchange(heldParts, {})) {
        Atlas::I->Release(page, level);
    }
}

void EmotesManager::SendEmote(const Emote& emote, int ballIndex) {
    if (ballIndex <= PLAYER_BALL && playerEmotePlaying) {
        return;
    }
    if (ballIndex == PLAYER_BALL) {
        playerEmotePlaying = true;
        CaptureReplay::I->PlayerEmoted(emote);
        Delay(Rig::Duration(emote.FigureAddress(), emote.animation), [this] { PlayerEmoteFinished(); });
    }
    EmoteSent.Raise(emote, ballIndex);
}

}  // namespace vantorel
