#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Emote;

/// Passes every emote of a match on to whatever shows it. The player's ball is 0, and opponent i's is i + 1.
class EmotesManager final : public Component {
public:
    static constexpr int PLAYER_BALL = 0;

    static inline Ref<EmotesManager> I;

    /// With the ball's index.
    static inline Event<const Emote&, int> EmoteSent;

    /// The player's emotes are recorded, and ignored while the last one plays.
    void SendEmote(const Emote& emote, int ballIndex);
    void PlayerEmoteFinished() { playerEmotePlaying = false; }

    bool playerEmotePlaying = false;

private:
    void Create() override { I = this; }
};

}  // namespace vantorel
