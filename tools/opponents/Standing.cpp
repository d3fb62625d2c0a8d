#include "opponents/Standing.h"

#include <fmt/format.h>

#include "game/data/definitions/Catalogue.h"

namespace vantorel {
namespace {

// Beyond the trophies that open the course: a few, and a share of them.
constexpr int MOST_EXTRA_TROPHIES = 15;
constexpr float MOST_EXTRA_SHARE = 0.3f;

/// Of those that bring a level.
constexpr int RANKS_PER_CLUB_LEVEL = 2;

struct Opening {
    /// Counted over the rewards that bring a level.
    int rank = 0;
    int trophies = 0;
};

Opening OpeningOf(std::string_view course) {
    int rank = 0;
    for (const Reward& reward : Catalogue::I->trophyRoadRewards) {
        if (std::ranges::count(reward.content, course, &Reward::Content::rewardID) > 0) {
            return {rank, reward.unlockValue};
        }
        rank += reward.ContainsLevel() ? 1 : 0;
    }
    throw std::runtime_error(fmt::format("no reward of the trophy road opens the course {}", course));
}

}  // namespace

Standing Standing::OfCourse(std::string_view course, RandomStream& random) {
    const auto [rank, trophies] = OpeningOf(course);
    const auto& clubs = Catalogue::I->customizations.at(static_cast<std::size_t>(Enums::Customization::Club));
    const auto ranksOwned = [&](int club) { return rank - static_cast<const Club*>(clubs[club])->rankToUnlock; };
    std::vector<int> owned{0};
    for (int club = 1; club < std::ssize(clubs); ++club) {
        // One that opens before the first club does is a special prize.
        if (ranksOwned(club) >= 0 && ranksOwned(club) <= ranksOwned(0)) {
            owned.push_back(club);
        }
    }
    const int extra = MOST_EXTRA_TROPHIES + RoundToEven(MOST_EXTRA_SHARE * static_cast<float>(trophies));
    const int club = random.Pick(owned);
    const int level = 1 + random.Int(0, ranksOwned(club) + RANKS_PER_CLUB_LEVEL) / RANKS_PER_CLUB_LEVEL;
    return {trophies + random.Int(0, extra), club, std::min(level, Club::TopLevel())};
}

}  // namespace vantorel
