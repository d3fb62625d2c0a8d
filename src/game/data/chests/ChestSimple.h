#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/data/Enums.h"

namespace vantorel {

/// A chest that waits in one of the home screen's slots.
struct ChestSimple {
    /// On the device's clock; none until its timer is started.
    std::optional<DateTime> UnlockTime;
    Enums::Rarity Type = Enums::Rarity::Common;

    /// The player has seen that a key would open it.
    bool WindowOpened = false;

    bool CanClaim() const;
    bool operator==(const ChestSimple&) const = default;
};

}  // namespace vantorel
