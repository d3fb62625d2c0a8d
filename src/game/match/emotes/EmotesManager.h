#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Emote;

/// Passes every emote of a match on to whatever shows it. The player's ball is 0, and opponent i's is i + 1.
/// Keeps the figures' parts at hand for them all along.
class EmotesManager final : public Component {
public:
    static constexpr int PLAYER_BALL = 0;

    /// The sprites that the figures are put together from.
    static constexpr std::string_view FIGURE_PARTS = "figure_";

    static inline Ref<EmotesManager> I;

    /// With the ball's index.
    static inline Event<const Emote&, int> EmoteSent;

    /// The player's emotes are recorded, and ignored while the last one plays.
    void SendEmote(const Emote& emote, int ballIndex);
    void PlayerEmoteFinished() { playerEmotePlaying = false; }

    bool playerEmotePlaying = false;

private:
    void Create() override;
    void Destroyed() override;

    /// Pages and levels of the atlas.
    std::vector<std::pair<int, int>> heldParts;
};

}  // namespace vantorel
