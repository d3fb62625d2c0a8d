/*
 * Ranks players by plain functions over Standing values that keep no state; the order from
 * RankPlayers is what FindTie needs to tell who is ahead.
 */
#include "game/ui/hud/result/Standings.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace vantorel {

int Standing::Total() const {
    return std::accumulate(Score.begin(), Score.end(), 0);
}

std::vector<int> RankPlayers(std::span<const Standing> players, int round) {
    std::vector<int> ranking(players.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    // False sorts before true, hence the negation. Totals 7, 5, 5 with times 1, 9, 4, all
    // finished, rank as 2, 1, 0; full equals keep their input order.
    std::ranges::stable_sort(ranking, {}, [&](int index) {
        const Standing& player = players[index];
        return std::tuple(!player.HasScore(round), player.Total(), player.Time);
    });
    return ranking;
}

Tie FindTie(std::span<const Standing> players, std::span<const int> ranking, int player, int round) {
    const auto isLevel = [&](int other) {
        return players[other].HasScore(round) && players[other].Total() == players[player].Total();
    };
    // The player is counted too, so a tie needs two.
    if (!isLevel(player) || std::ranges::count_if(ranking, isLevel) < 2) {
        return Tie::None;
    }
    return *std::ranges::find_if(ranking, isLevel) == player ? Tie::Ahead : Tie::Behind;
}

bool WinsRound(std::span<const Standing> players, int player, int round) {
    const auto isBetter = [&](const Standing& other) {
        // Without the HasScore test, an unreported 0 would beat every real score.
        return other.HasScore(round) && other.Score.at(round) < players[player].Score.at(round);
    };
    return players[player].HasScore(round) && std::ranges::none_of(players, isBetter);
}

}  // namespace vantorel
