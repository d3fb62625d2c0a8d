/*
 * Checks the season pass at two levels: PassLadder as plain arithmetic on a short made-up season,
 * and the pass window as the player uses it. Crowns are added to the player first, the menu
 * progress is then updated, and the opened window catches up on the levels won before their
 * rewards can be claimed. The closing parameterised suite starts a claim from a table, leaves it
 * at various moments, goes on as a player would, and compares holdings to see that the reward is
 * given exactly once.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/InterfaceNode.h"
#include "game/data/definitions/PassSO.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/menus/pass/PassLadder.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "support/ClaimLeaving.h"

namespace vantorel {
namespace {

using States = PassItem::States;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int LAST_LEVEL_CROWNS = 125;
// The bonus lies 20 crowns past the last level, and claiming it takes those 20 back: 145 becomes
// 125.
constexpr int BONUS_CROWNS = 145;

/// Levels at 0, 10 and 25 crowns, and the bonus 30 beyond.
void FillShortSeason(PassSO& season) {
    // Each step adds a free reward and then an exclusive one, so free rewards get even indexes and
    // exclusive ones odd: the level at 10 crowns has 2 and 3. The size is read before the push, so
    // numbering starts at 0.
    for (const int crowns : {0, 10, 25, 55}) {
        for (const bool isExclusive : {false, true}) {
            season.rewards.push_back(
                {.index = static_cast<int>(season.rewards.size()), .isExclusive = isExclusive, .unlockValue = crowns});
        }
    }
}

TEST(PassLadderTest, CrownsStopAtTheLastLevelOrTheBonusAndReachLevelsAtTheirExactCount) {
    PassSO season;
    FillShortSeason(season);
    const PassLadder ladder(season);
    // Four steps give three levels, as the last step is the bonus: 55 - 25 = 30 crowns beyond.
    EXPECT_EQ(ladder.Levels(), 3);
    EXPECT_EQ(ladder.BonusCrowns(), 30);
    EXPECT_EQ(ladder.Cap(false), 25);
    EXPECT_EQ(ladder.Cap(true), 55);

    struct Case {
        int crowns;
        int from;
        int reached;
    };
    // A level is reached at its exact count, so 54 crowns stay at level 2 and 55 reach the bonus.
    // The last case starts from level 2 with 10 crowns, which alone reach level 1: the result does
    // not fall below the starting level.
    for (const Case& test : {Case{0, 0, 0}, Case{9, 0, 0}, Case{10, 0, 1}, Case{25, 0, 2}, Case{54, 0, 2},
                             Case{55, 0, 3}, Case{10, 2, 2}}) {
        EXPECT_EQ(ladder.ReachedLevel(test.crowns, test.from), test.reached) << test.crowns << " from " << test.from;
    }
    // What a level spans, and what lies beyond the level reached.
    EXPECT_EQ(ladder.TargetCrowns(2, true, false), 15);
    // Level 2 spans 25 - 10 = 15 crowns. Past the last level that span is kept unless the last
    // argument is true, which gives the bonus span of 30.
    EXPECT_EQ(ladder.TargetCrowns(3, true, false), 15);
    EXPECT_EQ(ladder.TargetCrowns(3, true, true), 30);
    // With true, crowns count from the given level, 30 - 25 = 5; with false, from the one before
    // it, 30 - 10 = 20.
    EXPECT_EQ(ladder.RelativeCrowns(30, 2, true), 5);
    EXPECT_EQ(ladder.RelativeCrowns(30, 2, false), 20);
}

class PassTest : public MenuTest {
protected:
    // The crowns are set straight on the player, past the cap that AddCrowns applies, so a test
    // can start with more than the pass allows.
    void EnterPass(int crowns, bool purchased = false) {
        EnterMenu(OnboardingStage::OnboardingFinished, [crowns, purchased] {
            Player().Trophies = 30;
            Player().PassUnlocked = true;
            Player().PassPurchased = purchased;
            Player().Crowns = crowns;
        });
    }

    void OpenPass() {
        TapAndWait("PassButton");
        ASSERT_THAT(Windows(), ElementsAre("Pass"));
    }

    // Dereferences without a check, so the row has to exist; Pass::Row gives a pointer that can be
    // tested first.
    static PassItem& Row(int row) { return *Pass::I->Row(row); }
    static bool Shows(std::string_view ending) {
        return std::ranges::any_of(InterfaceNode::List(),
                                   [ending](const InterfaceNode& node) { return node.path.ends_with(ending); });
    }

    static int Badge() { return InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::Pass); }
};

TEST_F(PassTest, AWonLevelIsCaughtUpOnOpeningAndItsRewardIsClaimedOnce) {
    EnterPass(0);
    // With no crowns the free reward of row 0 can already be claimed, which is the 1 here and
    // again at the end.
    EXPECT_EQ(Badge(), 1);
    EXPECT_EQ(TextOf("PassButton/Face/Bar/Progress"), "Claim");
    Pass::AddCrowns(3);
    // Adding crowns does not move the badge by itself; this update does, counting row 1 as well.
    Pass::I->UpdateMenuProgress();
    EXPECT_EQ(Badge(), 2);

    OpenPass();
    EXPECT_EQ(Row(1).GetState(PassItem::FREE), States::Locked);
    driver->Wait(5);
    ASSERT_EQ(Row(1).GetState(PassItem::FREE), States::Unlocked);
    EXPECT_EQ(TextOf("Header/Level/Number"), "2");

    const int keys = Player().Keys;
    // The position is taken before the first tap because the claim button goes away once used. The
    // second tap lands on the same spot 0.1 seconds later and must not give another key.
    const Vec2 claim = Driver::CenterOf("Row1/Free/Claim");
    driver->Tap(claim);
    driver->Wait(0.1);
    driver->Tap(claim);
    driver->Wait(1);
    EXPECT_EQ(Player().Keys, keys + 1);
    EXPECT_FALSE(Shows("Row1/Free/Claim"));
    EXPECT_TRUE(Player().GetPassItem(1, false));
    EXPECT_EQ(Row(1).GetState(PassItem::FREE), States::Claimed);

    TapAndWait("Pass/Panel/Close");
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Badge(), 1);

    EnterMenu();
    EXPECT_EQ(Row(1).GetState(PassItem::FREE), States::Claimed);
    EXPECT_EQ(Player().Keys, keys + 1);
}

TEST_F(PassTest, CrownsThatFlyHomeFillThePassButtonWhenTheFirstArrives) {
    EnterPass(0);
    Pass::AddCrowns(3);
    HomeScreen::I->AnimateRewards(0, 3, 0, std::nullopt, -1);
    driver->Wait(0.3);
    EXPECT_EQ(Badge(), 1) << "nothing has arrived yet";
    driver->Wait(4);
    EXPECT_EQ(Badge(), 2);
}

TEST_F(PassTest, ReopeningDuringTheCatchUpKeepsAClaimedRowClaimed) {
    EnterPass(0);
    // Sixty crowns reach row 12, so the catch-up has many rows to pass. After 2.7 seconds row 1 is
    // open and row 3 is not, which leaves room to claim in the middle of it.
    Pass::AddCrowns(60);
    Pass::I->UpdateMenuProgress();
    OpenPass();
    driver->Wait(2.7);
    ASSERT_EQ(Row(1).GetState(PassItem::FREE), States::Unlocked);
    ASSERT_EQ(Row(3).GetState(PassItem::FREE), States::Locked) << "the catch-up is still under way";
    const int keys = Player().Keys;
    TapAndWait("Row1/Free/Claim");
    ASSERT_EQ(Player().Keys, keys + 1);

    // The first catch-up goes on behind the closed window while the second starts again from the same level.
    TapAndWait("Pass/Panel/Close");
    ASSERT_THAT(Windows(), IsEmpty());
    OpenPass();
    driver->Wait(10);
    EXPECT_EQ(Row(1).GetState(PassItem::FREE), States::Claimed);
    EXPECT_EQ(Row(2).GetState(PassItem::FREE), States::Unlocked);
    EXPECT_EQ(Row(12).GetState(PassItem::FREE), States::Unlocked);
    EXPECT_EQ(Row(13).GetState(PassItem::FREE), States::Locked);
    // Rows 0 to 12 hold 13 free rewards within reach, and one of them has been claimed.
    EXPECT_EQ(Pass::I->RewardsToClaim, 12);
    EXPECT_EQ(Player().Keys, keys + 1);
}

TEST_F(PassTest, TheBonusOfAnOwnedPassIsWonAgainAndAgainForItsCrowns) {
    EnterPass(BONUS_CROWNS + 100, true);
    EXPECT_EQ(Player().Crowns, BONUS_CROWNS + 100) << "a saved count is only capped when crowns are added";
    Pass::AddCrowns(1);
    // The single added crown brings the count down from 245 to the cap of 145, not up to 246.
    ASSERT_EQ(Player().Crowns, BONUS_CROWNS);
    Pass::I->UpdateMenuProgress();
    const int bonus = Pass::I->Row(21) ? 21 : -1;
    ASSERT_EQ(bonus, 21);
    // The free side of the bonus row reads as claimed from the start; what can be won there is on
    // the exclusive side.
    EXPECT_EQ(Row(bonus).GetState(PassItem::FREE), States::Claimed);
    EXPECT_EQ(Row(bonus).GetState(PassItem::EXCLUSIVE), States::Unlocked);
    EXPECT_EQ(Row(20).GetState(PassItem::EXCLUSIVE), States::Unlocked);

    OpenPass();
    driver->Wait(2);
    const int opened = SaveFile::I->GetInt("chests_opened");
    // Each chest opens over the pass; leaving it early still gives what it holds.
    TapAndWait("Row20/Exclusive/Claim");
    EXPECT_TRUE(Player().GetPassItem(20, true));
    EXPECT_FALSE(Player().GetPassItem(20, false));
    ASSERT_THAT(Windows(), ElementsAre("Pass", "ChestClaimWindow"));
    driver->Run("key back");
    driver->Wait(1);
    TapAndWait("Row21/Exclusive/Claim");
    driver->Run("key back");
    driver->Wait(1);
    EXPECT_EQ(SaveFile::I->GetInt("chests_opened"), opened + 2);
    EXPECT_EQ(Player().Crowns, LAST_LEVEL_CROWNS);
    // The bonus is not recorded as claimed. Its state follows the crowns, so at 125 it is locked
    // again and can be won anew.
    EXPECT_FALSE(Player().GetPassItem(bonus, true));
    EXPECT_EQ(Row(bonus).GetState(PassItem::EXCLUSIVE), States::Locked);

    // Adding 145 to 125 would make 270, but the cap holds the count at the bonus.
    Pass::AddCrowns(BONUS_CROWNS);
    EXPECT_EQ(Player().Crowns, BONUS_CROWNS);
    TapAndWait("Pass/Panel/Close");
    OpenPass();
    driver->Wait(4);
    EXPECT_EQ(Row(bonus).GetState(PassItem::EXCLUSIVE), States::Unlocked);
}

TEST_F(PassTest, RewardsClaimedWithoutTheWindowShowAsClaimedAndBuyingOpensTheExclusiveTrack) {
    EnterPass(3);
    // Claiming comes before the purchase, so the exclusive rewards of rows 0 and 1 are left over:
    // the 2 still to claim.
    Player().ClaimAllPassItems();
    Player().PassPurchased = true;
    OpenPass();
    driver->Wait(1);
    EXPECT_EQ(Row(1).GetState(PassItem::FREE), States::Claimed);
    EXPECT_EQ(Row(1).GetState(PassItem::EXCLUSIVE), States::Unlocked);
    EXPECT_EQ(Row(2).GetState(PassItem::EXCLUSIVE), States::Unavailable);
    EXPECT_FALSE(Shows("Row1/Free/Claim"));
    EXPECT_EQ(Pass::I->RewardsToClaim, 2);
}

TEST_F(PassTest, AChestShowsWhatItHoldsOnItsSideAndAnyPressClosesThat) {
    EnterPass(0);
    OpenPass();
    // Tapping the card shows the contents, while claiming needs the separate claim button.
    TapAndWait("Row0/Free/Card");
    EXPECT_EQ(TextOf("Infobox/Bubble/ChestName"), Helper::Translate("UncommonChest"));
    EXPECT_EQ(TextOf("Infobox/Bubble/Coins/Amount"), "200");
    TapAndWait("Header/Next");
    EXPECT_FALSE(Shows("Infobox/Bubble/ChestName"));
    EXPECT_EQ(Row(0).GetState(PassItem::FREE), States::Unlocked) << "a look at the chest claims nothing";
}

/// A claim in the pass window: a button of a row, pressed once the window has caught up for `wait` seconds.
struct PassClaim {
    std::string name;
    int crowns;
    bool purchased;
    /// Crowns won since the window was last open, which it catches up on.
    int won;
    // Seconds between opening the window and pressing the button, long enough for the row to be
    // claimable.
    double wait;
    int row;
    int track;
    std::vector<Moment> moments;
    /// What an uninterrupted claim gives, besides all else that it changes.
    std::function<void(const Holdings& before, const Holdings& after)> gives;

    std::string Button() const {
        return fmt::format("Row{}/{}/Claim", row, track == PassItem::EXCLUSIVE ? "Exclusive" : "Free");
    }
};

// Built on the first call and kept until the program ends, so references into it stay valid. A
// test parameter names its claim by index, so the order here matters only to that lookup.
const std::vector<PassClaim>& PassClaims() {
    static const std::vector<PassClaim> CLAIMS{
        {"FreeKey",
         3,
         false,
         0,
         2,
         1,
         PassItem::FREE,
         {{0}, {0.3}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.keys, before.keys + 1);
             EXPECT_TRUE(after.claims.contains("pass 1 free"));
         }},
        {"ExclusivePack",
         0,
         true,
         0,
         2,
         0,
         PassItem::EXCLUSIVE,
         {{0}, {0.3}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_TRUE(after.passPack);
             EXPECT_FALSE(before.passPack);
             EXPECT_TRUE(after.claims.contains("pass 0 exclusive"));
         }},
        {"FreeChest",
         0,
         false,
         0,
         2,
         0,
         PassItem::FREE,
         {{0}, {0.5}, {1, 1}, {1, 3, 0.7}, {1, 3}, {1, 8}},
         [](const Holdings& before, const Holdings& after) {
             // The same 200 coins that the chest's infobox announces.
             EXPECT_EQ(after.coins, before.coins + 200);
             EXPECT_EQ(after.chestsOpened, before.chestsOpened + 1);
             EXPECT_TRUE(after.claims.contains("pass 0 free"));
         }},
        {"DuringTheCatchUp",
         0,
         false,
         60,
         2.7,
         1,
         PassItem::FREE,
         {{0}, {0.5}, {3}},
         [](const Holdings& before, const Holdings& after) {
             // Row 1 opens early in a catch-up of 60 crowns, so the claim is made while later rows
             // are still locked.
             EXPECT_EQ(after.keys, before.keys + 1);
             EXPECT_TRUE(after.claims.contains("pass 1 free"));
         }},
        {"Bonus",
         BONUS_CROWNS,
         true,
         0,
         2,
         21,
         PassItem::EXCLUSIVE,
         {{0}, {0.5}, {1, 1, 0.2}, {1, 2, 0.7}, {1, 2}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.crowns, LAST_LEVEL_CROWNS);
             EXPECT_EQ(after.chestsOpened, before.chestsOpened + 1);
             EXPECT_EQ(after.claims, before.claims) << "the bonus is never marked";
         }},
    };
    return CLAIMS;
}

class LeavingAPassClaim : public LeavingAClaim<PassTest, PassClaim> {
protected:
    Holdings Begin(const PassClaim& claim) override {
        EnterPass(claim.crowns, claim.purchased);
        // Crowns given on entry need no catching up; those added here do, and the update has to
        // follow them before the window opens.
        if (claim.won > 0) {
            Pass::AddCrowns(claim.won);
            Pass::I->UpdateMenuProgress();
        }
        OpenPass();
        driver->Wait(claim.wait);
        // Read just before the tap, so that any difference found later comes from the claim.
        Holdings before = Holdings::Now();
        driver->Tap(claim.Button());
        return before;
    }

    /// As the player goes on afterwards: the pass opened again, and its button pressed if it still offers the claim.
    void Finish(const PassClaim& claim) override {
        CloseAllWindows();
        OpenPass();
        // Each won crown adds 0.2 seconds for the catch-up: 2.7 + 60 * 0.2 = 14.7 seconds for the
        // claim made during it.
        driver->Wait(claim.wait + claim.won * 0.2);
        // If the interrupted claim already went through, the row is no longer unlocked and
        // pressing again is skipped.
        if (Row(claim.row).GetState(claim.track) == States::Unlocked) {
            TapAndWait(claim.Button());
        }
        CloseAllWindows();
    }
};

TEST_P(LeavingAPassClaim, LosesNothingAndGrantsNothingTwice) {
    const PassClaim& claim = PassClaims().at(GetParam().claim);
    const Holdings after = LeaveAndGoOn(claim);
    // This holds for the bonus as well, which is locked after its claim and not marked as claimed.
    EXPECT_NE(Row(claim.row).GetState(claim.track), States::Unlocked);
    ExpectNothingMoreAfterRelaunch(claim, after);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingAPassClaim, testing::ValuesIn(EveryLeaving(PassClaims())), NameOfLeaving);

}  // namespace
}  // namespace vantorel
