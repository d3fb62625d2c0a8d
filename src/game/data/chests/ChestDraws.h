#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "game/data/definitions/Club.h"

namespace vantorel {

/// Items by rarity, with the weight of each rarity; one without items weighs nothing.
struct ItemPool {
    std::vector<int> chances;
    std::array<std::vector<Customization*>, Enums::rarityCount> customizations;
};

/// The items that meet a condition, of the rarities that `chances` covers.
ItemPool GetAvailableCustomizations(std::span<const int> chances,
                                    const std::function<bool(const Customization*)>& condition);

/// The club that a reward's special content names; null when it names none, or the player has it already.
Club* GetSpecialContentCustomization(std::string_view function);

/// The club that a chest brings, if any. `chestsSinceClub` includes this chest. The club is unlocked if it wasn't.
Club* DrawNewClub(Enums::Rarity chestRarity, std::string_view function, int chestsSinceClub);

/// What an ordinary slot can hold: pieces of a cosmetic that is being collected, or parts that an owned club can use.
ItemPool OrdinarySlotPool();

}  // namespace vantorel
