/*
 * Works out the trophy road's numbers from plain arguments, with no state of its own. HighestRank
 * finds the rank that FillTarget then takes as its starting point, while ClaimableCount walks the
 * same reward list by itself. The list has to be ordered by unlock value and hold whole ranks.
 */
#include "game/ui/menus/road/RoadProgress.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/data/definitions/Catalogue.h"

namespace vantorel::RoadProgress {
namespace {

/// Just past a rank's pointer, so that the rank counts as reached.
constexpr float PAST_POINTER = 1;

}  // namespace

std::string_view SpecialField(std::string_view text, std::size_t index) {
    // The fields are views, so the result is valid only as long as the caller's text.
    const std::vector<std::string_view> fields = Split(text, ',');
    return index < fields.size() ? fields[index] : std::string_view{};
}

int ParseIntOr(std::string_view text, int fallback) {
    return ParseNumber<int>(Trim(text)).value_or(fallback);
}

float ParseSavedHeight(std::string text) {
    // "12,5" is read as 12.5.
    const auto height = ParseNumber<double>(ReplaceAll(std::move(text), ",", "."));
    if (!height) {
        return 0;
    }
    // A height beyond a float's range stands above any fill, which then shows its target.
    const auto narrowed = static_cast<float>(*height);
    return std::isfinite(narrowed) ? narrowed : std::numeric_limits<float>::infinity();
}

std::string FormatSavedHeight(float height) {
    // Writes the shortest digits that identify the float, with a point whatever the locale.
    return fmt::format("{}", height);
}

int HighestRank(std::span<const Reward> rewards, int trophies) {
    // The size is cast before the subtraction, so an empty list starts below zero and gives -1.
    // With free rewards at 0, 10 and 30 and 20 trophies, index 4 fails, index 2 passes, and the
    // rank is 1.
    for (int index = static_cast<int>(rewards.size()) - Catalogue::REWARDS_PER_RANK; index >= 0;
         index -= Catalogue::REWARDS_PER_RANK) {
        if (rewards[static_cast<std::size_t>(index)].unlockValue <= trophies) {
            return index / Catalogue::REWARDS_PER_RANK;
        }
    }
    return -1;
}

float FillTarget(std::span<const Reward> rewards, std::span<const float> rankPositions, int rank, int trophies) {
    if (rank < 0 || static_cast<std::size_t>(rank) >= rankPositions.size()) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(rank);
    const float from = rankPositions[at] + PAST_POINTER;
    // The last rank has no next pointer to run towards, so the fill rests just past its own.
    if (at + 1 >= rankPositions.size()) {
        return from;
    }
    const float to = rankPositions[at + 1];
    const auto lowValue = static_cast<float>(rewards[at * Catalogue::REWARDS_PER_RANK].unlockValue);
    const auto highValue = static_cast<float>(rewards[(at + 1) * Catalogue::REWARDS_PER_RANK].unlockValue);
    // With the rank from HighestRank, the next unlock value lies above the trophies, so the
    // divisor is positive. Pointers at 100 and 200, values 10 and 30 and 20 trophies give 99 / 20
    // = 4.95 per trophy and a fill of 101 + 49.5 = 150.5.
    const float perTrophy = (to - from) / (highValue - lowValue);
    return from + perTrophy * (static_cast<float>(trophies) - lowValue);
}

int ClaimableCount(std::span<const Reward> rewards, int trophies, bool passPurchased,
                   const std::function<bool(int index)>& claimed) {
    int count = 0;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const Reward& reward = rewards[index];
        if (reward.unlockValue > trophies) {
            break;
        }
        const bool exclusive = index % Catalogue::REWARDS_PER_RANK == 1;
        if (!reward.content.empty() && !claimed(static_cast<int>(index)) && (!exclusive || passPurchased)) {
            ++count;
        }
    }
    return count;
}

}  // namespace vantorel::RoadProgress
