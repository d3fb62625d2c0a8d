/*
 * Drives the stored state through launches, skipped time and single frames, then compares the
 * saved dates, the raised events and the notifications the host holds. A plain Launch starts at
 * 15:00 on 11 March 2026, and the expected times count from there. Timers and Shop are two names
 * for one fixture, so both groups run over the same small catalogue.
 */
#include "game/data/SmallGameTest.h"
#include "support/TimeZone.h"

namespace vantorel {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Id = Enums::Notifications;

using Timers = SmallGameTest;
using Shop = SmallGameTest;

// Four days pass between the first two launches, yet the deal moves by one, to 1. The launch at
// the very moment of dealEndTime already counts as past it and moves the deal back to 0. After the
// purchase a further day changes nothing.
TEST_F(Timers, TheDealSwitchesOnceHoweverLongThePlayerWasAwayUntilItIsBought) {
    Launch();
    LaunchAt("2026-03-15T09:00:00");
    RunFrames(3);
    EXPECT_EQ(storage->CurrentDeal, 1);
    EXPECT_EQ(storage->dealEndTime, At("2026-03-16T00:00:00"));
    LaunchAt("2026-03-16T00:00:00");
    EXPECT_EQ(storage->CurrentDeal, 0);

    storage->shopProducts[0].afterPurchase();
    LaunchAt("2026-03-17T09:00:00");
    EXPECT_EQ(storage->CurrentDeal, 0);
}

// 11 March is a Wednesday, so its week lasts four days. 22 March is itself a Sunday and gets a
// full week, not an end on the same day. That week ends on the day Berlin's clocks go forward, so
// adding 168 hours would give 10:00 where 09:00 is expected.
TEST_F(Timers, WeeksEndOnTheNextSundayAtTheSameHourAlsoWhenTheClocksChange) {
    const TimeZone zone("Europe/Berlin");
    for (const auto& [start, end] : {std::pair("2026-03-11T15:00:00", "2026-03-15T15:00:00"),
                                     {"2026-03-22T09:00:00", "2026-03-29T09:00:00"},
                                     {"2026-04-04T23:30:00", "2026-04-05T23:30:00"}}) {
        LaunchAt(start);
        world.RunFrame(FRAME_SECONDS);
        EXPECT_EQ(save.GetDate("gems_madness_end_time"), At(end)) << start;
        EXPECT_EQ(save.GetDate("golden_treasure_end_time"), At(end)) << start;
        EXPECT_EQ(host.notifications[Id::GemsMadnessReset], At(end)) << start;
    }
}

TEST_F(Timers, TheGemsWeekTakesOnlyTheGemsOfTheClaimedSteps) {
    Launch();
    EXPECT_EQ(storage->GetGemsMadnessReward(0).unlockValue, 10);
    // Counting starts after the launch, so only resets from here on matter. Five frames past the
    // deadline must raise one.
    const int& resets = Count(storage->GemsReset);
    storage->Gems = 130;
    storage->GemsLevel = 2;
    storage->GemsFirstGamePlayed = true;
    save.SetInt("gems_madness_scroll_showcase", 1);
    SkipTo("2026-05-01T12:00:00");
    RunFrames(5);
    EXPECT_EQ(resets, 1);
    // Level 2 means that the steps at 10 and 100 were claimed. The values are cumulative, so 100
    // comes off and 30 of the 130 gems remain.
    EXPECT_EQ(storage->Gems, 30);
    EXPECT_EQ(storage->GemsLevel, 0);
    EXPECT_FALSE(storage->GemsFirstGamePlayed || save.Has("gems_madness_scroll_showcase"));

    LaunchAt("2026-06-01T12:00:00");
    // With no step claimed since, another reset takes nothing away.
    EXPECT_EQ(storage->Gems, 30);
    storage->GemsLevel = 2;
    Launch();
    EXPECT_EQ(storage->GetGemsMadnessReward(0).unlockValue, 40);
}

// The table has 60 entries, and past its end the last five, 55 to 59, go round. From 58, two ahead
// would be 60 and gives 55; twelve ahead would be 70, two full rounds later, and gives 55 again.
TEST_F(Timers, TheGoldenTreasureRepeatsItsTail) {
    Launch();
    storage->GoldenTreasureCounter = 58;
    for (const auto& [ahead, index] : {std::pair(0, 58), {1, 59}, {2, 55}, {3, 56}, {12, 55}}) {
        EXPECT_EQ(storage->GetGoldenTreasureReward(ahead).index, index);
    }
}

TEST_F(Timers, BoostersExtendWhileTheyRunAndEndByTheGameClock) {
    Launch();
    std::vector<bool> changes;
    storage->RewardBoosterChanged.Subscribe(this, [&](bool runs) { changes.push_back(runs); });
    const int& wishResets = Count(storage->ElementWishReset);
    storage->AddRewardBoosterMinutes(30);
    storage->AddElementWishMinutes(5);
    // At 15:10 the reward booster still runs until 15:30, so another 30 minutes extend it to
    // 16:00. The wish ended at 15:05, so its 120 minutes count from now and end at 17:10.
    Skip(10min);
    storage->AddRewardBoosterMinutes(30);
    storage->AddElementWishMinutes(120);
    EXPECT_EQ(save.GetDate("reward_booster_end"), At("2026-03-11T16:00:00"));
    EXPECT_EQ(save.GetDate("wish_end_time"), At("2026-03-11T17:10:00"));

    // Puts the game clock at 17:10, which is exactly the wish's end, so reaching the end is enough
    // to expire it.
    host.gameClockLead = 2h;
    RunFrames(3);
    EXPECT_THAT(changes, ElementsAre(true, true, false));
    EXPECT_EQ(wishResets, 1);
    EXPECT_FALSE(save.Has("reward_booster_end") || save.Has("wish_end_time") || storage->rewardBoosterEndTime);
}

// After 70 seconds the saved time is 15:01:02, so six hours are over at 21:01:02. The launch at
// 20:55 falls short and the one at 21:05 is past it. The first of the two must leave that saved
// time alone for the second to count six hours.
TEST_F(Timers, SixHoursAwayUnlockTheGoldenTreasure) {
    host.lastStage = OnboardingStage::OnboardingFinished;
    Launch();
    RunSeconds(70);
    EXPECT_NEAR(ToSeconds(*save.GetDate("last_open_time") - At("2026-03-11T15:00:00")), 62, 0.1);
    EXPECT_EQ(host.notifications[Id::GoldenTreasureReset], *save.GetDate("last_open_time") + 8h);

    host.notifications.clear();
    LaunchAt("2026-03-11T20:55:00");
    EXPECT_FALSE(save.Has("golden_treasure_unlocked"));
    LaunchAt("2026-03-11T21:05:00");
    EXPECT_TRUE(save.GetBool("golden_treasure_unlocked"));
    EXPECT_FALSE(host.notifications.contains(Id::GoldenTreasureReset));
}

TEST_F(Timers, SwitchingNotificationsOnBringsTheRemindersBack) {
    Launch();
    storage->StartChestUnlock(storage->AddChest(Rarity::Common));
    // Takes the reminders out and leaves the host's map empty, so what is compared below was
    // scheduled anew. The count of eight rules out a match between two empty maps.
    const auto scheduled = std::exchange(host.notifications, {});
    storage->Notifications = true;
    EXPECT_EQ(host.notifications, scheduled);
    EXPECT_EQ(scheduled.size(), 8);
}

TEST_F(Shop, ListsTheCoinPacksOfItsOrderThatFitAndThePassWhileItIsForSale) {
    Launch();
    host.shopOrder = ShopItemOrder::NoCoins;
    host.shopRemainingSpace = 300;
    // Writes one letter per product in list order, with the visibility's value as the index into
    // "VEH".
    const auto listing = [this](float height) {
        std::string initials;
        for (const ShopProduct& product : storage->shopProducts) {
            initials += "VEH"[static_cast<int>(product.getVisibility(height))];
        }
        return initials;
    };
    // A height of 300 still fits the remaining space of 300, and 301 doesn't, which turns each V
    // into an E. The second letter belongs to the pass: it changes when the pass is unlocked and
    // goes back to H once it is bought.
    EXPECT_EQ(listing(300), "HHHHHHHHVEVEVE");
    storage->PassUnlocked = true;
    EXPECT_EQ(listing(301), "HEHHHHHHEEEEEE");
    storage->PassPurchased = true;
    EXPECT_EQ(listing(301), "HHHHHHHHEEEEEE");

    storage->shopProducts[1].beforePurchase();
    storage->shopProducts[0].beforePurchase();
    EXPECT_THAT(host.purchaseWindows, ElementsAre("pass", "deal"));
    EXPECT_EQ(storage->shopProducts[13].productID, "vantorel_coins_006");
}

}  // namespace

}  // namespace vantorel
