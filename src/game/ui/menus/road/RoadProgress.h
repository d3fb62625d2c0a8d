#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/definitions/Reward.h"

namespace vantorel {

/// The rules of the trophy road that need no screen: where the fill stands, what is claimable and what a rank's
/// special text says. A rank r is the pair of rewards 2r (free) and 2r + 1 (exclusive).
namespace RoadProgress {

/// Field `index` of a comma-separated text; empty when the text has fewer fields.
std::string_view SpecialField(std::string_view text, std::size_t index);

/// A whole decimal number, or `fallback` for anything else, an empty field included.
int ParseIntOr(std::string_view text, int fallback);

/// The saved fill height. A comma stands for the decimal point; what cannot be read is 0, and what is too large for a
/// float is infinite.
float ParseSavedHeight(std::string text);
std::string FormatSavedHeight(float height);

/// The highest rank whose free reward the trophies reach, from the top; -1 when none is reached.
int HighestRank(std::span<const Reward> rewards, int trophies);

/// The fill height for the trophies, given the highest rank reached and each rank's pointer height. It runs straight
/// from one pointer to the next as the trophies go from one rank's unlock value to the next's.
float FillTarget(std::span<const Reward> rewards, std::span<const float> rankPositions, int rank, int trophies);

/// Rewards reached and not yet claimed, in road order up to the first that the trophies do not reach. Exclusive
/// ones count only with the pass.
int ClaimableCount(std::span<const Reward> rewards, int trophies, bool passPurchased,
                   const std::function<bool(int index)>& claimed);

}  // namespace RoadProgress
}  // namespace vantorel
