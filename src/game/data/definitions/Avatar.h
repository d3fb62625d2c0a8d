#pragma once

#include "game/data/definitions/Collectible.h"
#include "game/data/definitions/Look.h"

namespace vantorel {

/// A profile picture.
class Avatar final : public Collectible {
public:
    std::string sprite;
    std::string translationID;
    Look look;
    bool isDefault = false;
    /// Only ever a reward: hidden until it is owned.
    bool isExclusive = false;

    bool unlocked = false;
};

}  // namespace vantorel
