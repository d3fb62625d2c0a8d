/*
 * Checks buying, changing and leaving a wish for one world, made in a window over the level
 * machine. A test opens the wish with a given number of coins, taps its way through, and compares
 * the player's coins, wish, end time and courses with what is due. The parameterized suite pays,
 * leaves at a chosen moment in a chosen way, and then requires the same purchase and courses when
 * the machine is opened again and after a relaunch.
 */
#include "game/data/EconomyTables.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/machine/LevelEntryWishWindow.h"
#include "support/Holdings.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

constexpr int COINS = 5000;

class ElementWishTest : public MenuTest {
protected:
    /// The level machine has come to rest, and the wish is open over it.
    void OpenWish(int coins) {
        // B and C beside A make three worlds, the fewest for which one step back and one step
        // forward from A end in different places.
        EnterMenu(OnboardingStage::OnboardingFinished, [coins] {
            Player().ElementWishUnlocked = true;
            Player().UnlockElement('B');
            Player().UnlockElement('C');
            Player().GemsFirstGamePlayed = true;
            Player().Coins = coins;
        });
        TapAndWait("PlayPlace/Play");
        driver->Wait(7);
        TapAndWait("Options/Wish");
        ASSERT_THAT(Windows(), ElementsAre("LevelEntryWindow", "LevelEntryWishWindow"));
    }

    static char Shown() { return LevelEntryWishWindow::I->ShownElement(); }

    static std::vector<std::string> MatchCourses() {
        std::vector<std::string> names;
        for (const Level* level : Player().GeneratedLevels) {
            // An empty place becomes "none" and keeps its position, so two lists compare place by
            // place and no null is read.
            names.push_back(level ? level->name : "none");
        }
        return names;
    }
};

TEST_F(ElementWishTest, BrowsingWrapsRoundTheOpenWorldsAndPayingStartsAWishAndNewCourses) {
    OpenWish(COINS);
    EXPECT_EQ(Shown(), 'A');
    TapAndWait("Chooser/Previous");
    EXPECT_EQ(Shown(), 'C');
    // From C the first step wraps to A and the second reaches B.
    TapAndWait("Chooser/Next");
    TapAndWait("Chooser/Next");
    EXPECT_EQ(Shown(), 'B');
    EXPECT_FALSE(Player().elementWishEndTime);

    int draws = 0;
    // Subscribed once the machine is at rest, so the single draw counted below belongs to the
    // payment.
    Player().LevelsGenerated.Subscribe(this, [&draws] { ++draws; });
    TapAndWait("Activate");
    EXPECT_EQ(Player().Coins, COINS - EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE);
    EXPECT_EQ(Player().ElementWish(), 'B');
    ASSERT_TRUE(Player().elementWishEndTime);
    EXPECT_EQ(draws, 1);
    EXPECT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    EXPECT_TRUE(LevelEntryWindow::I->IsGenerating());
}

TEST_F(ElementWishTest, ARunningWishTurnsToAnotherWorldForFreeAndPayingOnlyRerolls) {
    OpenWish(COINS);
    TapAndWait("Activate");
    const DateTime end = *Player().elementWishEndTime;
    driver->Wait(7);
    Player().MatchesPlayed = 3;
    TapAndWait("Options/Wish");
    EXPECT_EQ(Player().MatchesPlayed, 3) << "a look at the wish gives back none of the chance that matches wore off";
    TapAndWait("Chooser/Next");
    EXPECT_EQ(Player().ElementWish(), 'B');
    EXPECT_EQ(Player().Coins, COINS - EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE);

    TapAndWait("Activate");
    EXPECT_EQ(Player().Coins, COINS - 2 * EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE);
    // The second payment buys new courses but no time: `end` was copied after the first one.
    EXPECT_EQ(*Player().elementWishEndTime, end);
}

TEST_F(ElementWishTest, TooFewCoinsChangeNothing) {
    OpenWish(EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE - 1);
    TapAndWait("Chooser/Next");
    TapAndWait("Activate");
    EXPECT_EQ(Player().Coins, EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE - 1);
    EXPECT_FALSE(Player().elementWishEndTime);
    // Browsing had moved the window on to B, but while no wish is running that step is not kept.
    EXPECT_EQ(Player().ElementWish(), 'A');
}

/// Moments after paying for a wish: the window closes and the reels spin to the new courses, then rest.
const std::vector<Moment> WISH_MOMENTS{{0}, {0.5}, {3}, {8}};

class LeavingAWish : public ElementWishTest, public testing::WithParamInterface<std::tuple<int, Leave>> {};

TEST_P(LeavingAWish, KeepsWhatWasPaidForAndTheCoursesThatTheReelsShow) {
    const auto [moment, how] = GetParam();
    OpenWish(COINS);
    TapAndWait("Chooser/Next");
    const Holdings before = Holdings::Now();
    // A bare tap, without the wait of TapAndWait, so that the moment of 0 seconds falls right
    // after it.
    driver->Tap("Activate");
    WaitFor(WISH_MOMENTS.at(moment));
    const std::vector<std::string> promised = MatchCourses();
    LeaveBy(how);
    CloseAllWindows();
    Holdings expected = before;
    expected.coins -= EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE;
    const Holdings after = Holdings::Now();
    EXPECT_NE(after.wishEnds, "none");
    // The end time depends on when the tap lands, so it is required to exist and then taken over.
    // That leaves the price as the one change the comparison allows.
    expected.wishEnds = after.wishEnds;
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Player().ElementWish(), 'B');

    // The machine, opened again, comes to rest on the courses of the purchase, and nothing is paid twice.
    TapAndWait("PlayPlace/Play");
    driver->Wait(7);
    EXPECT_EQ(MatchCourses(), promised);
    EXPECT_FALSE(LevelEntryWindow::I->IsGenerating());
    KillAndRelaunch();
    EXPECT_EQ(Holdings::Now(), after);
    EXPECT_EQ(MatchCourses(), promised);
}

// Four moments by two ways of leaving make eight cases.
INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingAWish,
                         testing::Combine(testing::Range(0, static_cast<int>(WISH_MOMENTS.size())),
                                          testing::Values(Leave::Back, Leave::Kill)));

}  // namespace
}  // namespace vantorel
