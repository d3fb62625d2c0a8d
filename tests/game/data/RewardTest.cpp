/*
 * Tests how the contents of a reward are granted and when its completion callback runs. Simple
 * contents are credited at once, whereas a shown chest or a newly opened world puts a window on
 * the host, and the callback waits until the test has called claimed on it. The last test covers
 * what trophies open.
 */
#include "game/data/SmallGameTest.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class Rewards : public SmallGameTest {
protected:
    void SetUp() override { Launch(); }

    // The Reward is a temporary that is gone when this returns, although its callback may run
    // later from a window. done adds up over all claims of a test.
    void Claim(std::vector<Reward::Content> content, bool silent = false) {
        Reward{.content = std::move(content)}.Claim([this] { ++done; }, silent);
    }

    int done = 0;
};

TEST_F(Rewards, EveryKindIsGrantedAndAnUnknownNameStopsNoOther) {
    const LogCapture log;
    Claim({{Gift::Chest, "rare"},
           {Gift::Coins, "", 50},
           {Gift::Key, "", 2},
           {Gift::Powerup, "Jump", 3},
           {Gift::Booster, "Ticket", 30},
           {Gift::Booster, "Wish", 10},
           {Gift::Customization, "hat_1"},
           {Gift::Pack},
           {Gift::Level, "forest_e2"}});
    // Names are matched by case, so "rare" is logged as unknown while "Rare" works elsewhere. The
    // entries after it are still granted.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("rare")));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(storage->Coins, 1050);
    EXPECT_EQ(storage->Keys, 2);
    EXPECT_EQ(storage->GetPowerupCount(Enums::Powerup::Jump), 3);
    EXPECT_EQ(storage->rewardBoosterEndTime, clock.Now() + 30min);
    EXPECT_EQ(storage->elementWishEndTime, clock.Now() + 10min);
    EXPECT_TRUE(Get("hat_1").Unlocked() && storage->PassPackClaimed && storage->GeneratedLevels[0]);
}

TEST_F(Rewards, DoneRunsOnceAfterBothTheChestAndTheNewWorld) {
    Claim({{Gift::Chest, "Rare"}, {Gift::Level, "desert_e2"}, {Gift::Booster, "Wish", 45}});
    EXPECT_EQ(storage->UnlockedElements(), "AB");
    EXPECT_EQ(storage->ElementWish(), 'B');
    EXPECT_THAT(host.allowedScreens, ElementsAre(0));
    host.chestWindows.at(0).claimed();
    // Claiming the same window twice must count once, here and for the world window below.
    host.chestWindows.at(0).claimed();
    RunSeconds(1.4);
    EXPECT_THAT(host.elementWindows, IsEmpty());
    // The window of the new world opens between 1.4 and 1.6 seconds of running time, and only then
    // are the other screens allowed again.
    RunSeconds(0.2);
    EXPECT_THAT(host.allowedScreens, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(done, 0);

    const auto& window = host.elementWindows.at(0);
    EXPECT_EQ(window.element, 'B');
    EXPECT_THAT(window.boosters, ElementsAre(0, 45, 0));
    window.claimed();
    window.claimed();
    EXPECT_EQ(done, 1);

    // This world is already open, so there is no window to wait for and the callback runs at once.
    Claim({{Gift::Level, "desert_e3"}});
    EXPECT_EQ(done, 2);
}

TEST_F(Rewards, AChestThatIsNotShownIsCreditedAndStillEndsInDone) {
    Claim({{Gift::Chest, "Rare"}}, true);
    EXPECT_THAT(host.chestWindows, IsEmpty());
    EXPECT_EQ(storage->Coins, 1300);
    EXPECT_EQ(done, 1);

    Claim({{Gift::Chest, "Rare"}, {Gift::Chest, "Common"}});
    ASSERT_EQ(host.chestWindows.size(), 1);
    // One chest gets the window and the other is credited. The step of 100, against 300 for a Rare
    // one above, shows that it is the Common chest that is credited.
    EXPECT_EQ(storage->Coins, 1400);
    host.chestWindows[0].claimed();
    EXPECT_EQ(done, 2);
}

TEST_F(Rewards, TrophiesOpenRanksClubsAndThePass) {
    const int& unlocks = Count(storage->OnPassUnlocked);
    const std::tuple<int, int, int, bool> cases[] = {
        {0, 1, 1, false}, {14, 2, 1, false}, {15, 3, 2, true}, {999, 5, 4, true}};
    for (const auto& [trophies, ranks, levelRanks, isOpen] : cases) {
        // 14 and 15 lie on either side of the threshold. The last two cases are both past it, yet
        // the pass may be announced only once.
        storage->Trophies = trophies;
        storage->CheckTrophyRoadBackgroundUnlock();
        EXPECT_EQ(storage->GetTrophyRoadRank(true), ranks);
        EXPECT_EQ(storage->GetTrophyRoadRank(false), levelRanks);
        EXPECT_EQ(storage->FirstClubUnlocked(), isOpen);
        EXPECT_EQ(storage->EmotesUnlocked, isOpen);
    }
    EXPECT_EQ(unlocks, 1);
}

}  // namespace

}  // namespace vantorel
