#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

class Emote;
class OpponentController;
struct FieldSource;

/// Lets the opponents greet the player, and react to what happens to their balls.
class Emoter final : public Component {
public:
    /// How likely an emote is, from 0 to 1, and how many seconds it takes to come.
    struct Reaction {
        void Describe(Fields& fields);

        float prob = 0;
        float waitMin = 0;
        float waitMax = 0;
    };

    /// An emote that XML gives by its name.
    struct NamedEmote {
        const Emote* emote = nullptr;
    };
    using Emotes = std::vector<NamedEmote>;

    void Describe(Fields& fields) override;

    Reaction greeting;
    Reaction holeCelebrate;
    Reaction rewindEmote;
    Reaction gemsEmote;
    Reaction landedJumpEmote;
    Reaction missedHoleEmote;

    Emotes greetings;
    Emotes positive;
    Emotes negative;

private:
    void Start() override;

    void OnLevelLoaded(const std::string& name);
    void OnFlyoverAnimationFinished();
    void React(const OpponentController& opponent, const Reaction& reaction, const Emotes& emotes);
    void Send(int opponentIndex, const Emotes& emotes) const;
};

void ReadField(Emoter::NamedEmote& value, const FieldSource& source);

}  // namespace vantorel
