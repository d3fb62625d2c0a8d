/*
 * Turns a season's reward list into crown thresholds once, at construction; the queries then only
 * read them. The thresholds are running totals, so the span of a level is the difference of two
 * neighbours. CrownsOf clamps its index and gives 0 on an empty ladder, which lets the other
 * methods pass level - 1 unchecked.
 */
#include "game/ui/menus/pass/PassLadder.h"

#include <algorithm>

#include "game/data/definitions/PassSO.h"

namespace vantorel {

PassLadder::PassLadder(const PassSO& pass) {
    const std::vector<Reward>& rewards = pass.rewards;
    // The last row is taken off as the bonus; max keeps an empty list at 0 levels.
    levels = std::max(0, static_cast<int>(rewards.size()) / PassSO::REWARDS_PER_ROW - 1);
    for (int level = 0; level < levels; ++level) {
        crownsPerLevel.push_back(rewards[level * PassSO::REWARDS_PER_ROW].unlockValue);
    }
    // The bonus crowns are the bonus reward's own distance from the last level, so that the two cannot disagree.
    if (levels > 0) {
        bonusCrowns = std::max(0, rewards[levels * PassSO::REWARDS_PER_ROW + 1].unlockValue - crownsPerLevel.back());
    }
}

int PassLadder::CrownsOf(int level) const {
    return crownsPerLevel.empty() ? 0 : crownsPerLevel[std::clamp(level, 0, levels - 1)];
}

// With totals 0, 10, 30 and 20 bonus crowns, level 3 gives 50 with the bonus and 30 without.
int PassLadder::TargetCrowns(int level, bool relative, bool withBonus) const {
    int reached = std::min(level, levels - 1);
    int target = CrownsOf(reached);
    if (level >= levels && withBonus) {
        target += bonusCrowns;
        reached = levels;
    }
    return relative ? target - CrownsOf(reached - 1) : target;
}

int PassLadder::RelativeCrowns(int crowns, int level, bool purchased) const {
    return crowns - CrownsOf(std::min(level, levels + (purchased ? 1 : 0) - 2));
}

// Searches from the top down, so several levels gained at once are found together.
int PassLadder::ReachedLevel(int crowns, int from) const {
    for (int level = levels; level > from; --level) {
        if (crowns >= TargetCrowns(level, false, true)) {
            return level;
        }
    }
    return from;
}

}  // namespace vantorel
