#include "game/match/emotes/EmotesManager.h"

#include "engine/animation/Rig.h"
#include "engine/scene/ComponentType.h"
#include "game/data/definitions/Emote.h"
#include "game/match/CaptureReplay.h"

namespace vantorel {

REGISTER_COMPONENT(EmotesManager);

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
