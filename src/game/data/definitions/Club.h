#pragma once

#include <array>

#include "game/data/definitions/Customization.h"

namespace vantorel {

/// A golf club, which gains stats with each level and plays better in the worlds it is good at.
class Club final : public Customization {
public:
    /// Power, overpower, accuracy and the length of the guideline.
    using Stats = std::array<int, 4>;

    static constexpr int MAX_FULL_STATS = 15;

    /// Counted over the ranks of the trophy road that carry a level.
    int rankToUnlock = 0;
    std::string elements;
    int upgradePoints = 0;
    int elementPoints = 0;
    Stats maxStats{};

    int level = 0;
    int parts = 0;
    Stats stats{};
    bool levelIncreased = false;
};

}  // namespace vantorel
