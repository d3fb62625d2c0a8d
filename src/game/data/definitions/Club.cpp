/*
 * Decides where a club's upgrade points go, what a level costs in parts and how an upgrade takes
 * effect. GetUpgradedStats hands out points one at a time through StatForPoint, on a working copy
 * of the stats. Upgrade adds them and sets levelIncreased, without which the later steps neither
 * take parts nor raise the level. The cost in parts and the top level come from TemporaryStorage,
 * which must exist first.
 */
#include "game/data/definitions/Club.h"

#include <numeric>

#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

using Stats = Club::Stats;

constexpr int STAT_COUNT = std::tuple_size_v<Stats>;
constexpr int ROTATION_LENGTH = 10;

/// Which stats may take the next point.
using Candidates = std::array<bool, STAT_COUNT>;

template <class Test>
Candidates StatsWhere(Test test) {
    // Has to list as many stats as STAT_COUNT; one left out would never be a candidate.
    return {test(0), test(1), test(2), test(3)};
}

int Sum(const Stats& stats) {
    return std::accumulate(stats.begin(), stats.end(), 0);
}

int PartsToLevelUp(int level) {
    return EntryOf(TemporaryStorage::I->clubPartsToLevelUp, level);
}

/// The higher priority wins, and the smaller a stat's maximum is, the higher is its priority.
Stats GetPriorities(const Club& club) {
    Stats priorities{};
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // For maxima of 10, 8, 12 and 5 the priorities are 1, 2, 0 and 3.
        for (const int other : club.maxStats) {
            priorities[stat] += other > club.maxStats[stat] ? 1 : 0;
        }
    }
    return priorities;
}

/// Past the top level the stats take turns.
Stats GetPrioritiesAfterMaxLevel(const Club& club, int point) {
    // One level below the top, the first upgradePoints points of the bonus still go the ordinary
    // way, so the turns count from the point after them.
    const int turn = club.level == Club::TopLevel() - 1 ? point - club.upgradePoints : point;
    Stats priorities{};
    for (int step = 0; step < STAT_COUNT; ++step) {
        // Turn 0 favours stat 0, turn 1 stat 1 and so on; turn 9 favours stat 1, and turn 10
        // starts again at stat 0.
        priorities[(turn % ROTATION_LENGTH + step) % STAT_COUNT] = STAT_COUNT - 1 - step;
    }
    return priorities;
}

/// The element bonus borrows its points from the next two levels.
bool IsBonusPastTopLevel(const Club& club, int point) {
    return club.level + (point < club.upgradePoints ? 1 : Club::ELEMENTAL_BONUS_LEVEL_INCREASE) > Club::TopLevel();
}

Candidates NeediestStats(const Club& club, const Stats& reached) {
    const Candidates untouched = StatsWhere([&](int stat) { return reached[stat] == 0 && club.maxStats[stat] > 0; });
    if (club.level >= Club::CHECK_STATS_AT_LEVEL && untouched != Candidates{}) {
        return untouched;
    }
    const auto room = [&](int stat) { return club.maxStats[stat] - reached[stat]; };
    // The floor of 1 keeps full stats out, so when no stat has room there is no winner. With
    // maxima of 10, 8, 12 and 5 and 4 reached in each, the room is 6, 4, 8 and 1, and stat 2 is
    // the one candidate.
    const int mostRoom = std::max({1, room(0), room(1), room(2), room(3)});
    return StatsWhere([&](int stat) { return room(stat) == mostRoom; });
}

std::optional<int> Winner(const Candidates& candidates, const Stats& priorities) {
    std::optional<int> winner;
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // The strict comparison gives a tie to the lower index.
        if (candidates[stat] && (!winner || priorities[stat] > priorities[*winner])) {
            winner = stat;
        }
    }
    return winner;
}

std::optional<int> StatForPoint(const Club& club, const Stats& reached, int point, bool elemental) {
    if (elemental && IsBonusPastTopLevel(club, point)) {
        return Winner(StatsWhere([&](int stat) { return reached[stat] < Club::MAX_FULL_STATS; }),
                      GetPrioritiesAfterMaxLevel(club, point));
    }
    return Winner(NeediestStats(club, reached), GetPriorities(club));
}

}  // namespace

int Club::TopLevel() {
    return static_cast<int>(TemporaryStorage::I->clubPartsToLevelUp.size());
}

void Club::SetParts(int value) {
    parts = value;
    PartsChanged.Raise();
}

Club::Stats Club::GetUpgradedStats(bool elemental) const {
    Stats added{};
    // Each point has to see the ones before it, while the club itself stays as it is.
    Stats reached = stats;
    for (int point = 0; point < (elemental ? elementPoints : upgradePoints); ++point) {
        const auto stat = StatForPoint(*this, reached, point, elemental);
        if (!stat) {
            break;
        }
        ++added[*stat];
        ++reached[*stat];
    }
    return added;
}

float Club::GetScore(bool elemental) const {
    const Stats bonus = elemental ? GetUpgradedStats(true) : Stats{};
    float score = 0;
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        score += SCORE_MULTIPLIERS[stat] * static_cast<float>(stats[stat] + bonus[stat]);
    }
    return score;
}

int Club::GetLevelAfterUpgrades() const {
    int reached = level;
    // The test against TopLevel comes first, so no cost is looked up from the top level on. With 7
    // parts and costs of 2, 4 and 10 ahead, two levels are paid and 1 part is left.
    for (int rest = parts; reached < TopLevel() && rest >= PartsToLevelUp(reached); ++reached) {
        rest -= PartsToLevelUp(reached);
    }
    return reached;
}

bool Club::CanUpgrade() const {
    // Without the last test a club with full stats could pass, though Upgrade would leave
    // levelIncreased false and no level would follow.
    return IsComplete() && GetLevelAfterUpgrades() > level && Sum(GetUpgradedStats(false)) > 0;
}

int Club::UpgradePrice() const {
    return EntryOf(EntryOf(EconomyTables::clubUpgradePrices, rarity), level);
}

void Club::Upgrade(bool initial) {
    const Stats added = GetUpgradedStats(false);
    std::ranges::transform(stats, added, stats.begin(), std::plus());
    levelIncreased = Sum(added) > 0;
    if (!initial) {
        Host::I->ClubUpgraded();
    }
}

void Club::Upgrade_SubtractCards(bool initial) {
    if (levelIncreased && !initial) {
        // Takes the cost of the old level, so it has to run before Upgrade_LevelOnly.
        SetParts(parts - PartsToLevelUp(level));
        ClubUpgraded.Raise();
    }
}

void Club::Upgrade_LevelOnly() {
    if (std::exchange(levelIncreased, false)) {
        ++level;
        PartsChanged.Raise();
        ClubUpgraded.Raise();
    }
}

void Club::Upgrade_IncreaseLevel(bool initial) {
    if (!std::exchange(levelIncreased, false)) {
        return;
    }
    // Raised before SetParts, so that listeners of PartsChanged see the new level; hence level - 1
    // for the cost.
    ++level;
    if (!initial) {
        SetParts(parts - PartsToLevelUp(level - 1));
        ClubUpgraded.Raise();
    }
}

void Club::UpgradeToLevel(int target) {
    for (int step = 0; step < target; ++step) {
        Upgrade(true);
        Upgrade_IncreaseLevel(true);
    }
}

}  // namespace vantorel
