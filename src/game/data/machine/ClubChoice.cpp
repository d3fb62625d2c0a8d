/*
 * Picks the club for a match by ranking the owned clubs once per course and comparing those that
 * come first somewhere. The lowest sum of places wins, and ties are settled in ChooseClub.
 */
#include "game/data/machine/ClubChoice.h"

#include "game/data/Lists.h"

namespace vantorel {
namespace {

/// Best first.
using Ranking = std::vector<Club*>;

Ranking RankFor(const Level& level, Ranking clubs) {
    // Stable, so clubs with equal scores keep the order in which they were passed.
    std::ranges::stable_sort(clubs, std::greater(),
                             [&](const Club* club) { return club->GetScore(club->IsGoodAt(level.element)); });
    return clubs;
}

/// The winners of the rankings, grouped by the sum of their places in all of them.
std::map<int, std::vector<Club*>> GroupWinners(std::vector<Ranking> rankings) {
    const auto isWinner = [&](const Club* club) {
        return std::ranges::any_of(rankings, [club](const Ranking& ranking) { return ranking.front() == club; });
    };
    // The map is ordered by its key, which lets ChooseClub take the lowest sum with begin().
    std::map<int, std::vector<Club*>> groups;
    for (Ranking& ranking : rankings) {
        ranking = Where(ranking, isWinner);
        Club* winner = ranking.front();
        int places = 0;
        for (const Ranking& other : rankings) {
            places += IndexOf(other, winner);
        }
        // A club may win several courses, but is listed once in a group.
        if (!Contains(groups[places], winner)) {
            groups[places].push_back(winner);
        }
    }
    return groups;
}

}  // namespace

Club* ChooseClub(const std::vector<Club*>& owned, const MatchLevels& levels) {
    if (owned.empty()) {
        return nullptr;
    }
    std::vector<Ranking> rankings;
    for (const Level* level : levels) {
        rankings.push_back(RankFor(*level, owned));
    }
    std::vector<Club*> finalists = GroupWinners(std::move(rankings)).begin()->second;
    // Sorts upwards and takes the last. The bool is compared first, so a club that suits a course
    // beats a rarer one that suits none.
    std::ranges::stable_sort(finalists, std::less(), [&](const Club* club) {
        const auto suits = [club](const Level* level) { return club->IsGoodAt(level->element); };
        return std::pair(std::ranges::any_of(levels, suits), club->rarity);
    });
    return finalists.back();
}

}  // namespace vantorel
