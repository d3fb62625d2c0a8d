/*
 * Tests the season pass over time: which season a date belongs to, when progress is reset, what
 * the end of a season pays out, and how rewards are claimed. Each test sets progress, moves the
 * clock or launches at a given date, and checks the pass and the player's balance. The season
 * changes only at a launch, so a running game keeps its pass past the end.
 */
#include "game/data/SmallGameTest.h"
#include "support/TimeZone.h"

namespace vantorel {
namespace {

// There is no launch in SetUp, since tests here need their own date or a prepared save first.
class Season : public SmallGameTest {
protected:
    void Progress(int crowns, bool purchased) {
        storage->PassUnlocked = true;
        storage->PassPurchased = purchased;
        storage->Crowns = crowns;
    }
};

TEST_F(Season, ProgressIsResetOncePerRealChangeInAnyYear) {
    const struct {
        const char* launch;
        const char* season;
        const char* end;
        bool resets;
    } launches[] = {
        {"2025-03-31T23:59:00", "spring", "2025-04-01", false}, {"2025-04-01T00:00:00", "summer", "2025-09-01", true},
        {"2025-04-02T10:00:00", "summer", "2025-09-01", false}, {"2026-12-19T10:00:00", "autumn", "2026-12-20", true},
        {"2026-12-20T10:00:00", "spring", "2027-04-01", true},  {"2026-12-31T10:00:00", "spring", "2027-04-01", false},
        {"2027-01-01T10:00:00", "spring", "2027-04-01", false}, {"2028-01-01T10:00:00", "spring", "2028-04-01", true},
        {"2028-02-29T10:00:00", "spring", "2028-04-01", false}, {"2026-05-01T10:00:00", "summer", "2026-09-01", true},
        {"2026-03-30T10:00:00", "summer", "2026-09-01", false},
    };
    LaunchAt("2025-03-01T10:00:00");
    for (const auto& [launch, season, end, resets] : launches) {
        SCOPED_TRACE(launch);
        // Progress is set again before each launch, so a reset in one row cannot hide a missing
        // one in the next.
        Progress(7, true);
        storage->SetPassItem(0, false, true);
        LaunchAt(launch);
        EXPECT_EQ(save.GetString("current_pass"), season);
        EXPECT_EQ(FormatLocal(storage->CurrentPass->EndTime(), "%F"), end);
        EXPECT_EQ(storage->Crowns, resets ? 0 : 7);
        EXPECT_EQ(storage->PassPurchased, !resets);
        EXPECT_EQ(storage->GetPassItem(0, false), !resets);
    }
}

TEST_F(Season, ASaveWithoutAYearKeepsOnlyTheSeasonOfToday) {
    for (const auto& [season, crowns] : {std::pair("spring", 7), {"autumn", 0}}) {
        // This also removes the year that the previous round saved, which would otherwise defeat
        // the test.
        save.DeleteAll();
        save.SetString("current_pass", season);
        save.SetInt("pass_crowns", 7);
        LaunchAt("2031-01-05T10:00:00");
        EXPECT_EQ(storage->CurrentPass->name, "spring");
        EXPECT_EQ(storage->Crowns, crowns);
    }
}

TEST_F(Season, ItsEndPaysWhatWasReachedWithTheHatThatItsPackShowed) {
    Launch();
    Progress(10, true);
    storage->SetPassItem(0, false, true);
    LaunchAt("2026-06-02T10:00:00");
    // The second launch must not pay again. The 320 coins are one short of the 321 in the claiming
    // test below, as item 0 was already marked as claimed.
    Launch();
    EXPECT_EQ(storage->Coins, 1320);
    EXPECT_EQ(storage->Keys, 0);
    EXPECT_TRUE(Get("hat_3").IsComplete());
    // The hat is that of March, when the pass was running, not that of June, when it was paid out.
    EXPECT_FALSE(Get("hat_6").Unlocked() || storage->PassPackClaimed);
}

TEST_F(Season, ItCountsDownToLocalMidnightAndLastsUntilTheNextLaunch) {
    using namespace std::chrono_literals;
    const TimeZone zone("Asia/Tokyo");
    LaunchAt("2026-03-31T23:00:00");
    EXPECT_EQ(host.notifications[Enums::Notifications::SeasonPassReset], At("2026-04-01T09:00:00"));
    TimeSpan left{};
    storage->PassCountdownChanged.Subscribe(this, [&left](TimeSpan value) { left = value; });
    // 23:00 plus three hours is 02:00, two hours past the end. The countdown goes negative instead
    // of stopping at zero.
    Skip(3h);
    RunFrames(1);
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(left), -2h);
    EXPECT_EQ(storage->CurrentPass->name, "spring");
}

TEST_F(Season, ClaimingAllGrantsEachRewardOnce) {
    Launch();
    // Claiming twice in a row would show a reward that is granted more than once.
    const auto claimTwice = [this] {
        storage->ClaimAllPassItems();
        storage->ClaimAllPassItems();
        return std::pair<int, int>(storage->Coins, storage->Keys);
    };
    EXPECT_EQ(claimTwice(), std::pair(1000, 0));
    Progress(10, false);
    EXPECT_EQ(claimTwice(), std::pair(1021, 0));
    Progress(15, true);
    // Buying the pass adds the paid rewards without repeating the 21 coins, and the crowns past 10
    // bring the first key.
    EXPECT_EQ(claimTwice(), std::pair(1321, 1));
    EXPECT_TRUE(Get("hat_3").IsComplete());

    // Only the bonus row can be earned again.
    storage->Crowns += 5;
    EXPECT_EQ(claimTwice(), std::pair(1321, 2));
}

TEST_F(Season, ADeveloperChoosesTheNextOne) {
    Launch();
    Progress(7, true);
    EXPECT_EQ(console.Run("pass autumn"), std::nullopt);
    Launch();
    EXPECT_EQ(storage->Crowns, 0);
    Progress(7, true);
    // The chosen season must outlast the launch that applied it: the calendar does not take over,
    // and progress is not reset a second time.
    Launch();
    EXPECT_EQ(storage->CurrentPass->name, "autumn");
    EXPECT_EQ(storage->Crowns, 7);
}

}  // namespace

}  // namespace vantorel
