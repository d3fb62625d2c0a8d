/*
 * Derives ranks and feature unlocks from the trophy count and the rewards of the trophy road.
 * Unlocks made here are one-way: once set, they stay when trophies are lost.
 */
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

struct FeatureUnlock {
    int trophies;
    Saved<bool> TemporaryStorage::*feature;
};

constexpr std::array<FeatureUnlock, 2> TROPHY_ROAD_UNLOCKS{{
    {15, &TemporaryStorage::PassUnlocked},
    {15, &TemporaryStorage::EmotesUnlocked},
}};

/// Counted from 0 over the rewards that carry a level; null when there are not that many.
const Reward* LevelReward(int number) {
    for (const Reward& reward : Catalogue::I->trophyRoadRewards) {
        // The count goes down for rewards with a level alone, because the second test is skipped
        // for the others. Number 1 thus finds the second such reward.
        if (reward.ContainsLevel() && number-- == 0) {
            return &reward;
        }
    }
    return nullptr;
}

}  // namespace

// Looks at the first reward of each rank and stops at the first one not reached, so the values
// must rise along the road. With first rewards at 0, 10 and 20, 12 trophies give 2. Unless all
// levels are asked for, ranks whose first reward has no level are passed over uncounted.
int TemporaryStorage::GetTrophyRoadRank(bool allLevels) const {
    const std::vector<Reward>& rewards = Catalogue::I->trophyRoadRewards;
    int reached = 0;
    for (std::size_t index = 0; index < rewards.size(); index += Catalogue::REWARDS_PER_RANK) {
        if (!allLevels && !rewards[index].ContainsLevel()) {
            continue;
        }
        if (Trophies < rewards[index].unlockValue) {
            break;
        }
        ++reached;
    }
    return reached;
}

int TemporaryStorage::FirstClubUnlockRank() const {
    return GetCustomization<Club>(Enums::Customization::Club, 0)->rankToUnlock;
}

bool TemporaryStorage::FirstClubUnlocked() {
    // The road is searched until the answer is yes; from then on the stored flag answers.
    if (!firstClubUnlocked) {
        const Reward* reward = LevelReward(FirstClubUnlockRank());
        firstClubUnlocked = reward && Trophies >= reward->unlockValue;
    }
    return firstClubUnlocked;
}

void TemporaryStorage::CheckTrophyRoadBackgroundUnlock() {
    for (const auto& [trophies, feature] : TROPHY_ROAD_UNLOCKS) {
        if (Trophies >= trophies && !(this->*feature)) {
            this->*feature = true;
        }
    }
}

}  // namespace vantorel
