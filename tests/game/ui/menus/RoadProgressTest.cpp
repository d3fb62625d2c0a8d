/*
 * Tests the trophy road's arithmetic without any menu: which rank is reached, how high the fill
 * stands, how a saved height is read, how many rewards can be claimed and how special fields are
 * split. Most cases share one small road, whose list positions give rewards their indexes.
 */
#include <gmock/gmock.h>

#include "game/ui/menus/road/RoadProgress.h"

namespace vantorel {
namespace {

using namespace RoadProgress;

/// Three ranks at 0, 10 and 30 trophies; rank 0 has no exclusive reward.
std::vector<Reward> SmallRoad() {
    std::vector<Reward> road;
    for (const auto& [trophies, hasExclusive] : {std::pair{0, false}, {10, true}, {30, true}}) {
        for (const bool exclusive : {false, true}) {
            Reward& reward = road.emplace_back();
            // The reward is already in the list, so its index is the size less one: free rewards
            // get 0, 2 and 4, exclusive ones 1, 3 and 5.
            reward.index = static_cast<int>(road.size()) - 1;
            reward.unlockValue = trophies;
            reward.isExclusive = exclusive;
            // The exclusive slot of rank 0 stays in the list with empty content, so the indexes
            // after it do not shift.
            if (!exclusive || hasExclusive) {
                reward.content.push_back({Enums::Reward::Coins, "", 100});
            }
        }
    }
    return road;
}

const std::vector<float> POINTERS{100, 600, 1100};

TEST(RoadProgressTest, TheFillRunsStraightBetweenPointersAndStopsAtTheLast) {
    const std::vector<Reward> road = SmallRoad();
    struct Case {
        int trophies;
        int rank;
        float fill;
    };
    // The fill runs from one past a pointer to the next pointer. Five of 10 trophies give 101 +
    // 0.5 * 499 = 350.5, and 29 give 601 + 19 / 20 * 499 = 1075.05. Past the last rank it stays at
    // 1101.
    for (const Case& expected : {Case{0, 0, 101}, Case{5, 0, 350.5f}, Case{9, 0, 550.1f}, Case{10, 1, 601},
                                 Case{29, 1, 1075.05f}, Case{30, 2, 1101}, Case{5000, 2, 1101}}) {
        SCOPED_TRACE(expected.trophies);
        const int rank = HighestRank(road, expected.trophies);
        EXPECT_EQ(rank, expected.rank);
        EXPECT_FLOAT_EQ(FillTarget(road, POINTERS, rank, expected.trophies), expected.fill);
    }
}

TEST(RoadProgressTest, ARoadWhoseFirstRankNeedsTrophiesHasNoRankReachedBelowIt) {
    std::vector<Reward> road = SmallRoad();
    road[0].unlockValue = 5;
    EXPECT_EQ(HighestRank(road, 4), -1);
    // A rank of -1 has no pointer, so the fill is 0.
    EXPECT_EQ(FillTarget(road, POINTERS, -1, 4), 0);
}

TEST(RoadProgressTest, TheSavedFillReadsCommasAndLargeNumbersAndForgetsWhatIsNoNumber) {
    for (const auto& [text, height] :
         std::vector<std::pair<std::string, float>>{{"1234,5", 1234.5f},
                                                    {"1234.5", 1234.5f},
                                                    {"0", 0},
                                                    {FormatSavedHeight(1681.25f), 1681.25f},
                                                    {"1e60", std::numeric_limits<float>::infinity()},
                                                    {"", 0},
                                                    {"twelve", 0},
                                                    {"12,5,3", 0},
                                                    {"nan", 0}}) {
        EXPECT_EQ(ParseSavedHeight(text), height) << text;
    }
}

TEST(RoadProgressTest, TheBadgeCountsExclusivesOnlyWithThePassAndStopsAtTheFirstRewardOutOfReach) {
    const std::vector<Reward> road = SmallRoad();
    const auto none = [](int) { return false; };
    EXPECT_EQ(ClaimableCount(road, 10, false, none), 2);
    EXPECT_EQ(ClaimableCount(road, 10, true, none), 3);
    // Nine trophies reach rank 0 alone, and its empty exclusive is not counted even with the pass.
    EXPECT_EQ(ClaimableCount(road, 9, true, none), 1);
    // Indexes 0, 2, 3, 4 and 5 hold something within reach; with 2 and 4 claimed, 3 remain.
    EXPECT_EQ(ClaimableCount(road, 30, true, [](int index) { return index == 2 || index == 4; }), 3);
}

TEST(RoadProgressTest, AMissingSpecialFieldIsEmptyAndAnUnreadableNumberGivesTheDefault) {
    EXPECT_EQ(SpecialField("80,40,X", 2), "X");
    EXPECT_EQ(SpecialField("40,100,", 2), "");
    // Fields count from 0, and text without a comma is all field 0.
    EXPECT_EQ(SpecialField("CheckClubACD", 0), "CheckClubACD");
    EXPECT_EQ(SpecialField("CheckClubACD", 2), "");
    EXPECT_EQ(SpecialField("", 1), "");
    EXPECT_EQ(ParseIntOr("40", 0), 40);
    EXPECT_EQ(ParseIntOr("", 7), 7);
    EXPECT_EQ(ParseIntOr("lots", -1), -1);
}

}  // namespace
}  // namespace vantorel
