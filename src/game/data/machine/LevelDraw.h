#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/definitions/Level.h"

namespace vantorel {

/// The courses of one match, in the order of its rounds.
using MatchLevels = std::array<Level*, 3>;

/// Decides the worlds of a match's rounds. Worlds are letters; neighbours are those unlocked just before or after.
struct ElementDraw {
    /// In the order they were unlocked; never empty.
    std::string unlocked;
    std::optional<char> wish;

    /// The percent chance that the first round grants the wish outright.
    int wishChance = 0;

    /// How many times the wished world counts among a later round's neighbours.
    int wishWeight = 1;

    char First() const;

    /// The same world, or one of the two neighbours on either side.
    char After(char previous) const;
};

/// Unlocked courses of the drawn worlds, without repeats while there are enough. `first`, if given, is round 1.
MatchLevels DrawLevels(const std::vector<Level*>& levels, const ElementDraw& elements, Level* first);

}  // namespace vantorel
