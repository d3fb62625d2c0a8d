#pragma once

#include "engine/core/DateTime.h"
#include "game/data/Enums.h"
#include "game/data/definitions/Collectible.h"
#include "game/data/definitions/Look.h"

namespace vantorel {

/// A piece of equipment that the player collects: a club, ball, trail, hole effect or hat.
class Customization : public Collectible {
public:
    static inline Event<Customization&> OnCustomizationSelected;

    /// Only raises OnCustomizationSelected; its listeners save the choice.
    void Select() { OnCustomizationSelected.Raise(*this); }

    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value);
    int UnlockPoints() const { return unlockPoints; }
    void SetUnlockPoints(int value);

    /// This month's pass hat keeps its badge as it is.
    void SetIsNew(bool value) override;

    /// Owned.
    bool IsComplete() const { return unlocked && unlockPoints >= maxUnlockPoints; }

    /// Being collected.
    bool IsAvailable() const { return unlocked && !IsComplete(); }

    /// Unlocks it with all of its points.
    void Complete();

    /// Raised by every write, also of the same value.
    Event<> UnlockChanged;
    Event<> UnlockPointsChanged;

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
