#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/match/GameController.h"

namespace vantorel {

/// What ranks one player of a match.
struct Standing {
    int Total() const;
    bool HasScore(int round) const { return Score.at(round) > 0; }

    /// Each round's shots; 0 until they are reported.
    std::array<int, GameController::LEVEL_COUNT> Score{};

    /// Seconds to the hole in the round that was reported last.
    float Time = 0;
};

/// How a player stands among those with the same total.
enum class Tie { None, Ahead, Behind };

/// The players' indexes from first to last: those who have finished the round, then by total, then by time.
std::vector<int> RankPlayers(std::span<const Standing> players, int round);

/// Only players who have finished the round can be tied. `ranking` is that of RankPlayers.
Tie FindTie(std::span<const Standing> players, std::span<const int> ranking, int player, int round);

/// Everyone who has the round's lowest score wins it.
bool WinsRound(std::span<const Standing> players, int player, int round);

}  // namespace vantorel
