#include <nlohmann/json.hpp>

#include "game/data/Host.h"
#include "game/ui/menus/gems/GemsMadnessItem.h"
#include "game/ui/menus/gems/GemsMadnessManager.h"
#include "game/ui/menus/gems/GemsMadnessWindow.h"
#include "support/Holdings.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using States = GemsMadnessItem::States;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int COINS = 1000;
constexpr char HOME_BAR[] = "GemsProgress/Face/Bar/Progress";

class GemsMadnessTest : public MenuTest {
protected:
    /// Three steps of 100 coins each, 10 gems apart. The ladder window keeps the steps it was built with.
    static void UseEvenLadder() {
        Player().GemsMadnessRewardsOverride = false;
        std::vector<Reward>& ladder = Catalogue::I->gemsMadnessRewards;
        ladder.resize(3);
        for (int step = 0; step < 3; ++step) {
            ladder[step] = Reward{.index = step, .unlockValue = 10 * (step + 1), .content = {{.amount = 100}}};
        }
    }

    /// A step's chest opens over the home screen, or over any window that is open; leaving it at once still gives
    /// what it holds.
    void AwaitRestingHome() {
        for (int window = 0; window < 8; ++window) {
            ASSERT_TRUE(
                driver->WaitUntil([] { return !HomeScreen::I->IsAnimatingRewards() || !Windows().empty(); }, 20))
                << "the gems level is " << Player().GemsLevel;
            if (Windows().empty()) {
                break;
            }
            driver->Run("key back");
            driver->Wait(1);
        }
        ASSERT_FALSE(HomeScreen::I->IsAnimatingRewards());
        driver->Wait(0.5);
    }

    static std::vector<States> LadderStates() {
        std::vector<States> states;
        for (const GemsMadnessItem* item : GemsMadnessWindow::I->Items()) {
            states.push_back(item->State());
        }
        return states;
    }
};

TEST_F(GemsMadnessTest, StepsThatTheGemsReachAreClaimedOnceTheMenuHasLoaded) {
    // The first two steps are at 10 and 25 gems.
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().Gems = 30;
        Player().Coins = COINS;
    });
    AwaitRestingHome();
    EXPECT_EQ(Player().GemsLevel, 2);
    // The second step's chest brings coins too.
    EXPECT_GT(Player().Coins, COINS + Player().GetGemsMadnessReward(0).content.at(0).amount);
    EXPECT_EQ(TextOf(HOME_BAR), "5/20");
}

TEST_F(GemsMadnessTest, AFlyInClaimsEveryStepItReachesEvenOfEqualSpansAndThenLetsGo) {
    EnterMenu();
    AwaitRestingHome();
    UseEvenLadder();
    std::vector<int> newTargets;
    GemsMadnessManager::I->OnProgressChanged.Subscribe(this, [&newTargets](int current, int target, int) {
        if (target != 0) {
            newTargets.push_back(current);
        }
    });
    const int coins = Player().Coins;
    Player().Gems += 30;
    HomeScreen::I->AnimateRewards(30, 0, 0, std::nullopt, -1);
    EXPECT_TRUE(HomeScreen::I->IsAnimatingRewards());
    AwaitRestingHome();
    EXPECT_EQ(Player().GemsLevel, 3);
    EXPECT_EQ(Player().Coins, coins + 300);
    // The bar starts again from empty toward the second and the third step, though their spans equal the first's.
    EXPECT_THAT(newTargets, ElementsAre(0, 0));

    // The fly-in's ending ran, and a later report of the bar does not run it again.
    Player().RateUsPending = true;
    Player().Gems += 1;
    GemsMadnessManager::I->UpdateGems();
    driver->Wait(3);
    EXPECT_TRUE(Player().RateUsPending);
    EXPECT_FALSE(HomeScreen::I->IsAnimatingRewards());
}

TEST_F(GemsMadnessTest, AFlyInWithNothingToShowStillLiftsTheOverlay) {
    EnterMenu();
    AwaitRestingHome();
    HomeScreen::I->AnimateRewards(0, 0, 0, std::nullopt, -1);
    driver->Wait(1);
    EXPECT_TRUE(HomeScreen::I->IsAnimatingRewards());
    driver->Wait(1);
    EXPECT_FALSE(HomeScreen::I->IsAnimatingRewards());
}

TEST_F(GemsMadnessTest, TheLadderShowsClaimedNextAndLockedStepsAndStartsOverEachWeek) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().Gems = 30;
        Player().GemsFirstGamePlayed = true;
    });
    AwaitRestingHome();
    TapAndWait("GemsProgress");
    ASSERT_THAT(Windows(), ElementsAre("GemsMadnessWindow"));
    std::vector<States> expected(Catalogue::I->gemsMadnessRewards.size(), States::Locked);
    expected[0] = expected[1] = States::Claimed;
    expected[2] = States::Next;
    EXPECT_EQ(LadderStates(), expected);
    EXPECT_EQ(TextOf("Next/Bar/Progress"), "5/20");

    // The week ends: the gems of the claimed steps go, the rest carry over.
    Player().nextGemsMadnessReset = Host::I->CurrentTime();
    driver->Wait(2);
    EXPECT_EQ(Player().GemsLevel, 0);
    EXPECT_EQ(Player().Gems, 5);
    std::ranges::fill(expected, States::Locked);
    expected[0] = States::Next;
    EXPECT_EQ(LadderStates(), expected);
    EXPECT_EQ(TextOf("Next/Bar/Progress"), "5/10");

    TapAndWait("GemsPlay");
    EXPECT_THAT(Windows(), ElementsAre("LevelEntryWindow"));
    EXPECT_EQ(TextOf(HOME_BAR), "5/10");
}

TEST_F(GemsMadnessTest, TheWindowOpensByItselfOnlyBeforeTheWeeksFirstMatch) {
    EnterMenu();
    EXPECT_TRUE(weeklyEventShown);
    AwaitRestingHome();
    HomeScreen::I->UpdateGemsMadnessVisibility(true);
    driver->Wait(1);
    EXPECT_THAT(Windows(), Not(Contains("GemsMadnessWindow")));

    EnterMenu(OnboardingStage::OnboardingFinished, [] { Player().GemsFirstGamePlayed = true; });
    EXPECT_FALSE(weeklyEventShown);
}

/// Moments after the gems of a match begin to fly home: the bar runs, each step reached is claimed, a step's chest
/// opens and is tapped through.
const std::vector<Moment> GEMS_MOMENTS{{0}, {0.5}, {1.5}, {2.5}, {4}, {4, 1}, {4, 3}, {8}};

class LeavingTheGemsLadder : public GemsMadnessTest, public testing::WithParamInterface<std::tuple<int, Leave>> {
protected:
    /// A match brought 30 gems, which reach the first two steps: the first's coins and the second's chest.
    Holdings Begin() {
        EnterMenu();
        AwaitRestingHome();
        Player().Gems += 30;
        driver->RunFrames(1);
        Holdings before = Holdings::Now();
        HomeScreen::I->AnimateRewards(30, 0, 0, std::nullopt, -1);
        return before;
    }

    const Holdings& Uninterrupted() {
        static std::optional<Holdings> reference;
        if (!reference) {
            const Holdings before = Begin();
            AwaitRestingHome();
            reference = Holdings::Now();
            EXPECT_EQ(reference->gemsLevel, 2);
            EXPECT_EQ(reference->coins, before.coins + 250 + 200);
            EXPECT_EQ(reference->chestsOpened, before.chestsOpened + 1);
            ForgetSave();
        }
        return *reference;
    }
};

TEST_P(LeavingTheGemsLadder, LosesNoStepAndGrantsNoneTwice) {
    const auto [moment, how] = GetParam();
    const Holdings expected = Uninterrupted();
    Begin();
    WaitFor(GEMS_MOMENTS.at(moment));
    LeaveBy(how);
    AwaitRestingHome();
    CloseAllWindows();
    const Holdings after = Holdings::Now();
    EXPECT_EQ(after, expected);
    EXPECT_EQ(TextOf(HOME_BAR), "5/20");

    KillAndRelaunch();
    AwaitRestingHome();
    EXPECT_EQ(Holdings::Now(), after);
    EXPECT_EQ(Holdings::Now().collected, after.collected);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingTheGemsLadder,
                         testing::Combine(testing::Range(0, static_cast<int>(GEMS_MOMENTS.size())),
                                          testing::Values(Leave::Back, Leave::Kill)));

}  // namespace
}  // namespace vantorel
