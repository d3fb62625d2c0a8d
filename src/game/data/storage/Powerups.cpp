/*
 * Keeps three saved values for a powerup: how many the player has, whether it is unlocked and
 * whether it was explained. The helpers build a handle from the powerup's enum name on each call,
 * so nothing is cached here, and renaming an enum entry would lead to different keys.
 */
#include "engine/core/EnumNames.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

Saved<int> Count(Enums::Powerup powerup) {
    return Saved<int>(fmt::format("powerup_{}", EnumName(powerup)));
}

Saved<bool> Unlocked(Enums::Powerup powerup) {
    return Saved<bool>(fmt::format("powerup_unlocked_{}", EnumName(powerup)));
}

Saved<bool> Explained(Enums::Powerup powerup) {
    return Saved<bool>(fmt::format("powerup_explained_{}", EnumName(powerup)));
}

}  // namespace

int TemporaryStorage::GetPowerupCount(Enums::Powerup powerup) const {
    return Count(powerup);
}

// A negative count takes powerups away and leaves the unlocked flag alone. There is no lower limit
// here, so the caller must check that enough are left.
void TemporaryStorage::AddPowerup(Enums::Powerup powerup, int count) {
    Count(powerup) += count;
    if (count > 0) {
        SetPowerupUnlocked(powerup);
    }
}

bool TemporaryStorage::IsPowerupUnlocked(Enums::Powerup powerup) const {
    return Unlocked(powerup);
}

void TemporaryStorage::SetPowerupUnlocked(Enums::Powerup powerup) {
    Unlocked(powerup) = true;
}

bool TemporaryStorage::IsPowerupExplained(Enums::Powerup powerup) const {
    return Explained(powerup);
}

void TemporaryStorage::SetPowerupExplained(Enums::Powerup powerup) {
    Explained(powerup) = true;
}

}  // namespace vantorel
