/*
 * Passes one fixed table of six players to the ranking, tie and round-winner functions, without
 * starting a game.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/ui/hud/result/Standings.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

// The largest float sorts behind every real time.
constexpr float TIMED_OUT = std::numeric_limits<float>::max();

// In round index 1, player 1 has no score yet. Players 0, 2, 4 and 5 all total 12, and player 3
// has 6.
const std::vector<Standing> IN_SECOND_ROUND = {
    {{2, 10, 0}, TIMED_OUT}, {{6, 0, 0}, 5}, {{9, 3, 0}, 40}, {{2, 4, 0}, 60}, {{9, 3, 0}, 20}, {{9, 3, 0}, 40},
};

TEST(StandingsTest, FinishersComeFirstAndAreRankedByTotalThenTimeThenSeat) {
    // Player 1 also totals 6 but comes last for not having finished. Players 2 and 5 match in
    // total and time, so the lower seat leads.
    EXPECT_THAT(RankPlayers(IN_SECOND_ROUND, 1), ElementsAre(3, 4, 2, 5, 0, 1));
}

TEST(StandingsTest, OnlyFinishersAreTiedAndTheFastestOfThemIsAhead) {
    const std::vector<int> ranking = RankPlayers(IN_SECOND_ROUND, 1);
    std::vector<Tie> ties;
    ties.reserve(ranking.size());
    for (int player = 0; player < std::ssize(ranking); ++player) {
        ties.push_back(FindTie(IN_SECOND_ROUND, ranking, player, 1));
    }
    EXPECT_THAT(ties, ElementsAre(Tie::Behind, Tie::None, Tie::Behind, Tie::None, Tie::Ahead, Tie::Behind));
}

TEST(StandingsTest, TheLowestReportedScoresShareARound) {
    const auto winners = [](int round) {
        std::vector<int> found;
        for (int player = 0; player < std::ssize(IN_SECOND_ROUND); ++player) {
            if (WinsRound(IN_SECOND_ROUND, player, round)) {
                found.push_back(player);
            }
        }
        return found;
    };
    EXPECT_THAT(winners(0), ElementsAre(0, 3));
    // The unreported 0 of player 1 does not count as lowest; 3 does.
    EXPECT_THAT(winners(1), ElementsAre(2, 4, 5));
    EXPECT_THAT(winners(2), ElementsAre());
}

}  // namespace
}  // namespace vantorel
