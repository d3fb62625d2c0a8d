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
    // milliseconds each. Their two smallest sizes together take a thirteenth of the full one's memory, and are the
    // sizes that the bubbles of opponents further off show; the nearer stands in while an emote's own size is decoded.
    for (const int page : Atlas::I->PagesOf(FIGURE_PARTS)) {
        for (int level = std::max(0, Atlas::I->Levels(page) - 2); level < Atlas::I->Levels(page); ++level) {
            heldParts.emplace_back(page, level);
            Atlas::I->Hold(page, level);
        }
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
