#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/data/chests/ChestSimple.h"

namespace vantorel {

/// The chest slots, filled from the first on, and their saved text.
struct ChestsWrapper {
    static constexpr int SLOT_COUNT = 5;

    /// None for a text that is damaged.
    static std::optional<ChestsWrapper> FromJson(std::string_view text);
    std::string ToJson() const;

    bool HasChest() const;
    bool operator==(const ChestsWrapper&) const = default;

    std::array<std::optional<ChestSimple>, SLOT_COUNT> chests;
};

}  // namespace vantorel
