#pragma once

#include "engine/core/DateTime.h"
#include "game/data/Enums.h"
#include "game/data/definitions/Definition.h"
#include "game/data/definitions/Look.h"

namespace vantorel {

/// A piece of equipment that the player collects: a club, ball, trail, hole effect or hat.
class Customization : public Definition {
public:
    /// Shown in the colours of Limited although its rarity is lower.
    bool showAsLimited = false;
    Enums::Rarity rarity = Enums::Rarity::Common;
    std::string icon;
    std::string translationID;
    Look look;

    /// Revealed, so that it can collect points; it is owned once it has them all.
    bool unlocked = false;
    int unlockPoints = 0;
    int maxUnlockPoints = 1;
    DateTime unlockTime;
};

}  // namespace vantorel
