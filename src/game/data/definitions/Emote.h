#pragma once

#include "game/data/definitions/Collectible.h"
#include "game/data/definitions/Look.h"

namespace vantorel {

/// A short animation that a player shows to the others during a match.
class Emote final : public Collectible {
public:
    std::string FigureAddress() const { return "emotes/" + group; }

    /// The figure, a template of the folder "emotes", and which of its animations this is.
    std::string group;
    std::string animation;
    /// How far into the animation the still picture is, from 0 to 1.
    float previewFrameTime = 0;
    std::string translationID;
    Look look;
    bool isDefault = false;
    /// Only ever a reward: hidden until it is owned.
    bool isExclusive = false;

    bool unlocked = false;
};

}  // namespace vantorel
