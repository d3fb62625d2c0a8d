/*
 * Walks a player along the trophy road and checks what the rewards give, that claims reach the
 * save file and that the badge keeps count. Two numberings meet here: in the cases tested, a
 * rank's free reward stands at twice the rank in the reward list and its exclusive one at the
 * place after, so rank 4 has rewards 8 and 9. The fixture seeds trophies and earlier claims before
 * the menu is up, then finds rows by rank and taps their cards. The final part repeats chosen
 * claims, leaves at given moments, and requires that going on afterwards neither loses nor doubles
 * anything.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/SaveFile.h"
#include "engine/render/flat/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/Host.h"
#include "game/ui/menus/element/NewElementWindow.h"
#include "game/ui/menus/road/RoadProgress.h"
#include "game/ui/menus/road/TrophyRoadRank.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "support/ClaimLeaving.h"

namespace vantorel {
namespace {

using States = TrophyRoadItem::States;
using testing::ElementsAre;
using testing::IsEmpty;

class TrophyRoadTest : public MenuTest {
protected:
    /// A player with `trophies` who has claimed every reward before the list index `claimedBelow`.
    void EnterWith(int trophies, int claimedBelow, const std::function<void()>& more = {}) {
        EnterMenu(OnboardingStage::OnboardingFinished, [=] {
            Player().Trophies = trophies;
            // Marks free and exclusive rewards alike, since both share one list: 3 covers both
            // rewards of rank 0 and the free one of rank 1.
            for (int index = 0; index < claimedBelow; ++index) {
                SaveFile::I->SetInt(TrophyRoadScreen::ClaimedKey(index), 1);
            }
            if (more) {
                more();
            }
        });
        // The rows and positions that the tests read come from the road screen, so entering is
        // finished only when it reports that it has loaded.
        ASSERT_TRUE(driver->WaitUntil([] { return TrophyRoadScreen::I->LoadingDone; }, 5));
    }

    void OpenRoad() {
        driver->Tap("Buttons/Tab0");
        // Long enough for the fill to grow to the player's trophies and for a level rank that it
        // reaches to claim itself; tests read the result right after this call.
        driver->Wait(4);
    }

    static TrophyRoadRank& Row(int rank) {
        for (TrophyRoadRank* row : Find("RoadView").GetAllInChildren<TrophyRoadRank>()) {
            if (row->Index == rank) {
                return *row;
            }
        }
        // Throwing ends the test with the missing rank in the message, where a null row would have
        // to be checked by each caller.
        throw std::runtime_error(fmt::format("rank {} is not shown", rank));
    }

    void TapCard(int rank, bool exclusive) {
        TapCardOnly(rank, exclusive);
        driver->Wait(1);
    }

    // Returns without waiting, so that a test of leaving can choose its own moment after the tap.
    void TapCardOnly(int rank, bool exclusive) {
        const TrophyRoadRank& row = Row(rank);
        const Object& card = exclusive ? *row.GetObject().Find("Exclusive") : row.GetFreeItem();
        driver->Tap(Driver::Flip(ScreenBounds(card).Center()));
    }

    static int Badge() { return InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::TrophyRoad); }
    // Reads the saved key and not the card's state, so it shows that the claim was stored and not
    // merely displayed.
    static bool IsClaimed(int index) { return SaveFile::I->GetInt(TrophyRoadScreen::ClaimedKey(index), 0) == 1; }
    static float Fill() { return TrophyRoadScreen::I->FillHeight(); }
    // A rank outside the list makes at() throw, a negative one too, since the cast turns it into a
    // huge index.
    static float Pointer(int rank) { return TrophyRoadScreen::I->RankPositions().at(static_cast<std::size_t>(rank)); }
};

TEST_F(TrophyRoadTest, PlayLeadsToAReachedRewardWhoseClaimIsSavedAndLowersTheBadge) {
    EnterWith(10, 1);
    // With only reward 0 claimed, the free rewards of ranks 1 and 2 are waiting, places 2 and 4.
    // The badge goes from 2 to 1 and then to 0 as they are claimed below.
    EXPECT_EQ(Badge(), 2);
    driver->Tap("PlayPlace/Play");
    driver->Wait(4);
    ASSERT_EQ(HomeScreen::I->mainBar->GetCurrentScreen(), HomeScreen::TROPHY_ROAD);
    EXPECT_EQ(Row(2).GetState(false), States::CanClaim);
    EXPECT_EQ(Row(2).GetState(true), States::Claimed);

    const int coins = Player().Coins;
    TapCard(2, false);
    EXPECT_EQ(Player().Coins, coins + 200);
    EXPECT_TRUE(IsClaimed(4));
    EXPECT_EQ(Row(2).GetState(false), States::Claimed);
    EXPECT_EQ(Badge(), 1);
    // False although rank 1 still waits and the badge shows 1, so this flag must not be taken for
    // a badge above zero.
    EXPECT_FALSE(HomeScreen::I->CanClaimTrophyRoadRank);

    // A second tap on the claimed card pays nothing and brings up an explanation instead.
    TapCard(2, false);
    EXPECT_EQ(Player().Coins, coins + 200);
    EXPECT_THAT(TextOf("Words"), testing::HasSubstr("Coins pay for"));
    driver->Tap(Vec2(400, 120));
    const int chests = Player().GetOpenedChests(Enums::Rarity::Common);
    TapCard(1, false);
    EXPECT_EQ(Player().GetOpenedChests(Enums::Rarity::Common), chests + 1);
    EXPECT_TRUE(IsClaimed(2));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(TrophyRoadTest, AnExclusiveCardWaitsForThePassAndCanBeClaimedAsSoonAsItIsBought) {
    // Rewards 0 to 8 are claimed, so rank 4 has only its exclusive reward left, place 9. Without
    // the pass it is locked and does not count for the badge.
    EnterWith(25, 9, [] { Player().PassUnlocked = true; });
    OpenRoad();
    EXPECT_EQ(Row(4).GetState(true), States::LockedExclusive);
    EXPECT_EQ(Badge(), 0);
    const int coins = Player().Coins;
    TapCard(4, true);
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_FALSE(IsClaimed(9));

    Player().PassPurchased = true;
    // The road stays open meanwhile, so the card and the badge have to notice the purchase by
    // themselves.
    driver->Wait(0.5);
    EXPECT_EQ(Row(4).GetState(true), States::CanClaim);
    EXPECT_EQ(Badge(), 1);
    TapCard(4, true);
    EXPECT_EQ(Player().Coins, coins + 500);
    EXPECT_TRUE(IsClaimed(9));
    EXPECT_EQ(Badge(), 0);
}

TEST_F(TrophyRoadTest, ALevelRankOpensItsWorldByItselfAndItsWindowCompletesTheClaim) {
    EnterWith(15, 6);
    EXPECT_FALSE(Player().IsElementUnlocked('B'));
    OpenRoad();
    // Reward 6 is the free one of rank 3. No card was tapped: arriving on the road is enough for a
    // level rank.
    EXPECT_TRUE(IsClaimed(6));
    EXPECT_TRUE(Player().IsElementUnlocked('B'));
    EXPECT_EQ(Player().ElementWish(), 'B');
    EXPECT_EQ(Row(3).GetState(false), States::Claimed);
    ASSERT_THAT(Windows(), ElementsAre("NewElementWindow"));
    EXPECT_EQ(TextOf("WorldName"), "Desert");
    EXPECT_FALSE(Find("NewElement").Find("Rewards")->IsActive());

    driver->Run("key back");
    driver->Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Badge(), 0);
}

TEST_F(TrophyRoadTest, TheNewWorldWindowShowsTheBoostersThatCameAndCompletesEachClaimInTurnHoweverItCloses) {
    EnterMenu(OnboardingStage::SecondGame);
    int claims = 0;
    Host::I->OpenNewElementWindow('C', {0, 120, 0}, [&claims] { ++claims; });
    driver->Wait(1);
    const Object& window = Find("NewElement");
    EXPECT_FALSE(window.Find("Rewards/Ticket")->IsActive());
    EXPECT_TRUE(window.Find("Rewards/Wish")->IsActive());
    // The 120 passed above is shown as two hours, so that figure is in minutes.
    EXPECT_EQ(TextOf("Wish/Time"), "2h");
    EXPECT_FALSE(window.Find("Rewards/Reward")->IsActive());
    EXPECT_TRUE(window.Find("Rewards/Crowns")->IsActive());
    // A tap away from the button must not complete the claim, which the count of zero confirms.
    driver->Tap(Vec2(270, 120));
    driver->Wait(1);
    EXPECT_EQ(claims, 0);
    driver->Tap("Body/Claim");
    driver->Wait(1);
    EXPECT_EQ(claims, 1);

    EnterMenu();
    Host::I->OpenNewElementWindow('E', {0, 0, 0}, [&claims] { ++claims; });
    // Opened while the first window is still up, so it has to wait its turn. This callback adds 10
    // and the other 1, so the total tells which has run: 1 from before, then 2, then 12.
    Host::I->OpenNewElementWindow('D', {0, 30, 0}, [&claims] { claims += 10; });
    driver->Wait(1);
    EXPECT_FALSE(Find("NewElement").Find("Rewards")->IsActive());
    EXPECT_EQ(TextOf("WorldName"), "Lava");
    driver->Run("key back");
    driver->Wait(1);
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(TextOf("WorldName"), "River");
    EXPECT_TRUE(Find("NewElement").Find("Rewards")->IsActive());
    driver->Tap("Body/Claim");
    driver->Wait(1);
    EXPECT_EQ(claims, 12);
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(TrophyRoadTest, TheFillStartsWhereThePlayerLastSawItAndGrowsOnArrival) {
    EnterWith(8, 4, [] { SaveFile::I->SetString("trophy_road_progress", "1234,5"); });
    // The saved height is read with a comma as the decimal mark. Until the road is opened the fill
    // stays there, and rank 2 is locked although the trophies suffice, because a card's state goes
    // by the fill.
    EXPECT_EQ(Fill(), 1234.5f);
    EXPECT_EQ(Row(2).GetState(false), States::Locked);
    OpenRoad();
    // The fill ends one unit past the pointer of the rank reached, so that rank counts as passed.
    // The new height is saved as well.
    EXPECT_EQ(Fill(), Pointer(2) + 1);
    EXPECT_EQ(Row(2).GetState(false), States::CanClaim);
    EXPECT_EQ(RoadProgress::ParseSavedHeight(std::string(SaveFile::I->GetString("trophy_road_progress"))),
              Pointer(2) + 1);

    // Both heights lie beyond what 8 trophies allow, and 1e60 does not even fit a float. The fill
    // is held to the height that the trophies give.
    for (const char* saved : {"99999", "1e60"}) {
        EnterWith(8, 4, [saved] { SaveFile::I->SetString("trophy_road_progress", saved); });
        EXPECT_EQ(Fill(), Pointer(2) + 1) << saved;
    }
    EnterWith(8, 4, [] { SaveFile::I->SetString("trophy_road_progress", "lost"); });
    // Text that is no number counts as a road not yet seen, and the fill starts from the bottom.
    EXPECT_EQ(Fill(), 0);
}

TEST_F(TrophyRoadTest, AClaimWhoseSpecialTextHasOneFieldIsGrantedAndRecordedOnceAcrossALaunch) {
    EnterWith(470, 34);
    OpenRoad();
    const int chests = Player().GetOpenedChests(Enums::Rarity::Uncommon);
    ASSERT_EQ(Row(17).GetState(false), States::CanClaim);
    TapCard(17, false);
    EXPECT_TRUE(IsClaimed(34));
    EXPECT_EQ(Player().GetOpenedChests(Enums::Rarity::Uncommon), chests + 1);
    EXPECT_FALSE(Player().GemsMadnessUnlocked);

    // Launches again without seeding, so the claimed state and the chest count come from what the
    // first run saved.
    Start();
    ASSERT_TRUE(driver->WaitUntil(Driver::IsHomeUp, Driver::LONGEST_LAUNCH));
    OpenRoad();
    EXPECT_EQ(Row(17).GetState(false), States::Claimed);
    TapCard(17, false);
    EXPECT_EQ(Player().GetOpenedChests(Enums::Rarity::Uncommon), chests + 1);
    EXPECT_EQ(Badge(), 0);
}

TEST_F(TrophyRoadTest, ATapOnALevelCardBringsItsNextCourseToTheFront) {
    const auto front = [](int rank) {
        const Object& courses = *Row(rank).GetObject().Find("Courses");
        // The last child is the one in front, so the order of the children tells which card is on
        // top.
        return courses.Child(courses.ChildCount() - 1).name;
    };
    // Rewards 6 and 7 count as claimed, so opening the road does not bring up the window for a new
    // world over the cards.
    EnterWith(15, 8);
    OpenRoad();
    // The name is checked before each tap, so the first entry is the state on opening. Rank 3 has
    // two courses and goes 0, 1, 0, 1; rank 5 below has three and returns to 0 after 2.
    for (const char* expected : {"Course0", "Course1", "Course0", "Course1"}) {
        EXPECT_EQ(front(3), expected);
        TapCard(3, false);
    }
    EXPECT_FALSE(Row(3).GetObject().Find("Course2")->IsActive());

    EnterWith(45, 12);
    OpenRoad();
    for (const char* expected : {"Course0", "Course1", "Course2", "Course0"}) {
        EXPECT_EQ(front(5), expected);
        TapCard(5, false);
    }
}

TEST_F(TrophyRoadTest, ACourseCardShowsItsCoursesPicture) {
    EnterWith(45, 12);
    OpenRoad();
    const Object& courses = *Row(5).GetObject().Find("Courses");
    const auto picture = [&](const char* card) { return courses.Find(card)->Find("Picture")->Get<Image>()->sprite; };
    const std::vector<std::pair<const char*, const char*>> cards{
        {"Course0", "level_forest_e4"}, {"Course1", "level_forest_e5"}, {"Course2", "level_forest_e6"}};
    for (const auto& [card, sprite] : cards) {
        SCOPED_TRACE(card);
        // Checked first because two missing sprites could compare equal and let the next line
        // pass.
        ASSERT_TRUE(Atlas::I->Find(sprite));
        EXPECT_EQ(picture(card), Atlas::I->Find(sprite));
    }
}

TEST_F(TrophyRoadTest, TheMarkerPointsTowardTheFillOutOfViewAndATapBringsItBack) {
    EnterWith(470, 34);
    OpenRoad();
    driver->Tap("Markers/Marker");
    driver->Wait(0.5);
    EXPECT_THAT(TextOf("Words"), testing::HasSubstr("climb the road"));
    driver->Tap(Vec2(270, 400));

    // Scrolls the road until the fill is out of view, which turns the marker from a source of
    // words into a way back.
    driver->Drag(Vec2(400, 300), Vec2(400, 800));
    driver->Wait(1);
    const Object& marker = Find("Markers/Marker");
    EXPECT_NEAR(ToEuler(marker.rotation).z, 90, 1);
    // The child is turned back by as much as its parent is turned, 90 and -90, so what it shows
    // stays upright.
    EXPECT_NEAR(ToEuler(marker.Child(0).rotation).z, -90, 1);
    driver->Tap("Markers/Marker");
    driver->Wait(2);
    EXPECT_NEAR(ToEuler(marker.rotation).z, 0, 1);
}

/// A claim on the road: a card that the player taps, or a level rank that claims itself when the fill reaches it.
struct RoadClaim {
    std::string name;
    int trophies;
    /// Every reward before this place in the list is claimed already.
    int claimedBelow;
    // Sets both the unlocked and the purchased flag; an exclusive card can be claimed only with
    // the pass bought.
    bool pass;
    int rank;
    // False for a level rank, which needs no more than the road being opened.
    bool tapped;
    bool exclusive;
    /// Where the player may leave, from the tap on the card or on the road's tab.
    std::vector<Moment> moments;
    /// What an uninterrupted claim gives, besides all else that it changes.
    std::function<void(const Holdings& before, const Holdings& after)> gives;
};

// The test parameters name a claim by its place in this list, so the list is built once and its
// order stays fixed; references into it remain valid for the whole run.
const std::vector<RoadClaim>& RoadClaims() {
    static const std::vector<RoadClaim> CLAIMS{
        {"Coins",
         10,
         3,
         false,
         2,
         true,
         false,
         {{0}, {0.3}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.coins, before.coins + 200);
             // The number is the reward's place in the list, twice the rank for a free card: rank
             // 2 gives "road 4". Rank 4's exclusive card below gives "road 9".
             EXPECT_TRUE(after.claims.contains("road 4"));
         }},
        {"ExclusiveCoins",
         25,
         9,
         true,
         4,
         true,
         true,
         {{0}, {0.3}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.coins, before.coins + 500);
             EXPECT_TRUE(after.claims.contains("road 9"));
         }},
        {"Chest",
         10,
         1,
         false,
         1,
         true,
         false,
         {{0}, {0.5}, {1, 1, 0.2}, {1, 1}, {1, 2, 0.7}, {1, 2}, {1, 8}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.coins, before.coins + 100);
             EXPECT_EQ(after.chestsOpened, before.chestsOpened + 1);
             // Only a lower bound: the chest must yield at least as much as it has slots.
             EXPECT_GE(after.collected - before.collected,
                       TemporaryStorage::I->GetChestSlotsByRarity(Enums::Rarity::Common));
             EXPECT_TRUE(after.claims.contains("road 2"));
         }},
        {"NewWorldWithAWish",
         80,
         14,
         false,
         7,
         false,
         false,
         {{0.3}, {1.5}, {3}, {4.5}, {6}, {6, 1}},
         [](const Holdings& before, const Holdings& after) {
             // Compares the whole text, so C has to be added once, at the end, with nothing else
             // beside it.
             EXPECT_EQ(after.elements, before.elements + "C");
             EXPECT_GT(after.courses, before.courses);
             EXPECT_NE(after.wishEnds, before.wishEnds);
             EXPECT_TRUE(after.claims.contains("road 14"));
         }},
        {"GemsLadder",
         125,
         18,
         false,
         9,
         false,
         false,
         {{0.5}, {3}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_TRUE(after.gemsUnlocked);
             EXPECT_FALSE(before.gemsUnlocked);
             EXPECT_TRUE(after.claims.contains("road 18"));
         }},
    };
    return CLAIMS;
}

class LeavingARoadClaim : public LeavingAClaim<TrophyRoadTest, RoadClaim> {
protected:
    /// Enters with the claim ready, and makes it: a tap on its card, or on the road's tab for a level rank.
    Holdings Begin(const RoadClaim& claim) override {
        EnterWith(claim.trophies, claim.claimedBelow, [pass = claim.pass] {
            Player().PassUnlocked = pass;
            Player().PassPurchased = pass;
        });
        if (!claim.tapped) {
            // Taken before the tab is tapped, because opening the road already sets off the claim
            // of a level rank. For a card it is taken after the road has opened, so that only the
            // tap's effects count.
            Holdings before = Holdings::Now();
            driver->Tap("Buttons/Tab0");
            return before;
        }
        OpenRoad();
        Holdings before = Holdings::Now();
        TapCardOnly(claim.rank, claim.exclusive);
        return before;
    }

    /// As the player goes on afterwards: back to the road, and a tap on the card unless it is claimed.
    void Finish(const RoadClaim& claim) override {
        // A window left over from the interrupted claim would cover the tab and the card, so it is
        // closed first.
        CloseAllWindows();
        OpenRoad();
        // A claim may have been completed before the player left, so the card is tapped only if it
        // is still open. A level rank needs no tap, since opening the road again is enough.
        if (claim.tapped && Row(claim.rank).GetState(claim.exclusive) != States::Claimed) {
            TapCard(claim.rank, claim.exclusive);
        }
        // Gives the claim time to run to its end before the windows that it opened are closed.
        driver->Wait(3);
        CloseAllWindows();
    }
};

TEST_P(LeavingARoadClaim, LosesNothingAndGrantsNothingTwice) {
    const RoadClaim& claim = RoadClaims().at(GetParam().claim);
    const Holdings after = LeaveAndGoOn(claim);
    // Read on the road that Finish left open, before the relaunch that follows.
    EXPECT_EQ(Row(claim.rank).GetState(claim.exclusive), States::Claimed);
    ExpectNothingMoreAfterRelaunch(claim, after);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingARoadClaim, testing::ValuesIn(EveryLeaving(RoadClaims())), NameOfLeaving);

}  // namespace
}  // namespace vantorel
