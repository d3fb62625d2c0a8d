#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "game/data/definitions/Club.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

/// One season of the pass.
class PassSO final : public Definition {
public:
    /// A row of the ladder holds a free reward and an exclusive one.
    static constexpr int REWARDS_PER_ROW = 2;

    /// Both ends included.
    struct PartsRange {
        int x = 0;
        int y = 0;
    };

    /// Reads "31.01.2026" as the midnight that begins that day.
    static std::optional<LocalTime> ParseEndTime(std::string_view text);

    LocalTime EndTime() const { return endTime; }

    /// Takes a date as ParseEndTime reads it. Any other text throws.
    void SetEndTime(std::string_view text) {
        const std::optional<LocalTime> parsed = ParseEndTime(text);
        if (!parsed) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
        }
        endTime = *parsed;
    }

    const std::string& GetLimitedChest(bool opened, bool outline) const {
        return (opened ? limitedChestsOpened : limitedChestsClosed)[outline ? 1 : 0];
    }

    LocalTime endTime;
    std::string translationID;
    Look look;
    std::string openSound;
    std::string music;
    std::string windowBackground;
    std::string windowOverlay1;
    std::string windowOverlay2;
    std::string adBanner;
    /// REWARDS_PER_ROW for each row: the free one, then the exclusive one.
    std::vector<Reward> rewards;
    std::vector<Customization*> limitedCustomizations;
    std::vector<Club*> limitedClubs;
    int limitedChestSlots = 0;
    PartsRange limitedChestParts;
    /// Plain, then with an outline.
    std::array<std::string, 2> limitedChestsClosed;
    std::array<std::string, 2> limitedChestsOpened;
};

}  // namespace vantorel
