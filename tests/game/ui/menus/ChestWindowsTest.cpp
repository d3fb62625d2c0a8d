/*
 * Opens chests from the menu and checks that the player receives what the claim window shows,
 * once, however the window is left. The window advances by taps, first to the coins, then through
 * one item for each slot, then to a preview of everything. Rewards are measured by comparing
 * totals taken before and after, since the items are drawn at random. The parameterized tests
 * leave at each step, by the back key or by killing the game, and relaunch to look for anything
 * lost or paid twice.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/SaveFile.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Host.h"
#include "game/data/chests/Chest.h"
#include "game/data/definitions/Catalogue.h"
#include "game/ui/menus/chests/ChestClaimWindow.h"
#include "game/ui/menus/chests/ChestItem.h"
#include "game/ui/menus/chests/ChestOpening.h"
#include "game/ui/menus/chests/ChestUnlockWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "support/Holdings.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Rarity = Enums::Rarity;
using State = ChestClaimWindow::State;

/// Long enough for any item's count-up, lock and unlock animation, in seconds.
constexpr double ITEM_SECONDS = 5;

class ChestWindowsTest : public MenuTest {
protected:
    /// The window covers the screen, and a tap on it anywhere but its buttons moves on.
    void TapWindow() {
        driver->Tap(Vec2(270, 480));
        // A further tap during an animation might hurry it instead of moving on, so each tap waits
        // until the item has settled.
        driver->Wait(ITEM_SECONDS);
    }

    /// A chest in the first slot that is ready to be claimed.
    void EnterWithDueChest(Rarity rarity) {
        EnterMenu(OnboardingStage::OnboardingFinished, [rarity] {
            const int slot = Player().AddChest(rarity);
            Player().StartChestUnlock(slot);
        });
        // The clock jumps past the unlock time, and the second after it lets the slot notice that
        // the chest is due.
        driver->Run("skip 50000");
        driver->Wait(1);
    }

    /// All that chests give besides coins: unlock points, and parts of owned clubs.
    static int Collected() {
        int total = 0;
        for (const Customization* item : Catalogue::I->allCustomizations) {
            total += item->UnlockPoints();
            if (const auto* club = dynamic_cast<const Club*>(item)) {
                total += club->Parts();
            }
        }
        return total;
    }

    /// Also of a label that is faded out.
    static std::string LabelOf(std::string_view path) { return Find(path).Get<Label>()->text; }

    static ChestClaimWindow& Window() { return *ChestClaimWindow::I; }
    static bool HasSavedOpening() { return SaveFile::I->Has(ChestOpening::SAVE_KEY); }
};

TEST_F(ChestWindowsTest, AChestTakesATapForEachSlotAndTwoMoreAndCreditsWhatItShows) {
    EnterWithDueChest(Rarity::Common);
    const int coins = Player().Coins;
    const int collected = Collected();
    const int slots = Player().GetChestSlotsByRarity(Rarity::Common);
    TapAndWait("Chest0");
    ASSERT_THAT(Windows(), ElementsAre("ChestClaimWindow"));
    EXPECT_EQ(Window().GetState(), State::Closed);
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Count"), std::to_string(slots));

    TapWindow();
    EXPECT_EQ(Window().GetState(), State::Next);
    // Coins are credited as soon as they are shown, not when the window closes.
    EXPECT_EQ(Player().Coins, coins + EntryOf(EconomyTables::chestCoinsByRarity, Rarity::Common));
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Words"), Helper::Translate("MoreItems"));
    TapWindow();
    // The label counts the items still to come. A common chest has two slots, so one remains after
    // the first item, and the wording changes to the singular.
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Count"), "1");
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Words"), Helper::Translate("MoreItem"));
    EXPECT_GT(Collected(), collected);
    // The first item is already out, so this loop draws the rest. For two slots the whole chest
    // takes 4 taps: coins, two items, preview.
    for (int tap = 1; tap < slots; ++tap) {
        TapWindow();
    }
    EXPECT_EQ(Window().GetState(), State::Next);
    const int shown = Collected();
    TapWindow();
    EXPECT_EQ(Window().GetState(), State::Preview);

    // The coins first, then each item once.
    const Object& list = Find("ChestClaim/Stage/Preview/Items");
    ASSERT_GE(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(0).Get<ChestItem>()->GetCustomization(), nullptr);
    TapAndWait("Collect");
    EXPECT_THAT(Windows(), IsEmpty());
    // The items were credited while they were drawn, so neither the preview nor Collect may add
    // anything.
    EXPECT_EQ(Collected(), shown);
    EXPECT_FALSE(HasSavedOpening());
}

TEST_F(ChestWindowsTest, AnItemThatComesOutTwiceIsListedOnceAfterTheCoins) {
    EnterMenu();
    // With everything else complete, the one ball reset below is all that a chest can still give.
    // Its high maximum keeps it from filling up, so each slot has to draw it again.
    std::ranges::for_each(Catalogue::I->allCustomizations, &Customization::Complete);
    Customization& ball = **std::ranges::find_if(Player().CustomizationsOf(Enums::Customization::Ball),
                                                 [](const auto* item) { return item->rarity == Rarity::Rare; });
    ball.SetUnlockPoints(0);
    ball.maxUnlockPoints = 1000;
    Host::I->OpenChestClaimWindow(std::make_shared<Chest>(Rarity::Legendary), false, nullptr);
    int taps = 0;
    // The limit ends the loop if the preview is never reached; the state check after it then
    // fails.
    while (Window().GetState() != State::Preview && taps < 10) {
        TapWindow();
        ++taps;
    }
    ASSERT_EQ(Window().GetState(), State::Preview);
    EXPECT_EQ(taps, Player().GetChestSlotsByRarity(Rarity::Legendary) + 2);
    const Object& list = Find("ChestClaim/Stage/Preview/Items");
    // Two entries, the coins and the ball, although the ball came out once for every slot.
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(0).Get<ChestItem>()->GetCustomization(), nullptr);
    EXPECT_EQ(list.Child(1).Get<ChestItem>()->GetCustomization(), &ball);
}

/// Whether the chest is opened early with a key, the taps on its window before the player leaves it (-1: in the very
/// frame after the tap that opens it), and how the player leaves.
class LeavingAChest : public ChestWindowsTest, public testing::WithParamInterface<std::tuple<bool, int, Leave>> {};

TEST_P(LeavingAChest, GivesWhatIsOwedOnceWhenTheWindowClosesOrAtTheNextLaunch) {
    const auto [withKey, taps, how] = GetParam();
    if (withKey) {
        EnterMenu(OnboardingStage::OnboardingFinished, [] {
            Player().StartChestUnlock(Player().AddChest(Rarity::Common));
            Player().Keys = 1;
        });
        TapAndWait("Chest0");
        ASSERT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));
    } else {
        EnterWithDueChest(Rarity::Common);
    }
    const Holdings before = Holdings::Now();
    const int slots = Player().GetChestSlotsByRarity(Rarity::Common);
    driver->Tap(withKey ? "OpenNow" : "Chest0");
    // With -1 taps the player leaves after this one frame, before the window has had time to
    // settle. The other cases give it a second first.
    driver->RunFrames(1);
    if (taps >= 0) {
        driver->Wait(1);
    }
    for (int tap = 0; tap < taps; ++tap) {
        TapWindow();
    }
    const int shown = Collected();
    LeaveBy(how);
    EXPECT_THAT(Windows(), IsEmpty());
    Holdings expected = before;
    expected.coins += EntryOf(EconomyTables::chestCoinsByRarity, Rarity::Common);
    expected.keys -= withKey ? 1 : 0;
    expected.chestsOpened += 1;
    expected.chestsWaiting -= 1;
    const Holdings after = Holdings::Now();
    // The collected points have grown by now while the expected ones have not, so this comparison
    // covers the other holdings and the points are checked separately below.
    EXPECT_EQ(after, expected);
    // The first tap shows the coins and each later one an item. Three taps have drawn 2, all slots
    // of a common chest. Two taps have drawn 1, so leaving must add at least 1 more. With -1 or 0
    // taps nothing is drawn yet.
    const int drawn = std::max(taps - 1, 0);
    if (drawn == slots) {
        EXPECT_EQ(after.collected, shown);
    } else {
        // Every slot gives something, and those that were shown are not given again.
        EXPECT_GE(after.collected - shown, slots - drawn);
        EXPECT_GE(after.collected - before.collected, slots);
    }

    // Another launch settles nothing more.
    KillAndRelaunch();
    EXPECT_EQ(Holdings::Now(), after);
    EXPECT_EQ(Holdings::Now().collected, after.collected);
}

std::string NameOfChestLeaving(const testing::TestParamInfo<std::tuple<bool, int, Leave>>& info) {
    const auto [withKey, taps, how] = info.param;
    // Adds one for the tap that opens the chest, which also keeps a minus sign out of the name,
    // where it is not allowed. An example is WithAKeyAfter0TapsKilled.
    return fmt::format("{}After{}Taps{}", withKey ? "WithAKey" : "WhenDue", taps + 1,
                       how == Leave::Kill ? "Killed" : "Back");
}

// Two ways to open, five tap counts and two ways to leave make 20 cases. Three taps is the step
// where all items are out but the preview is not.
INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingAChest,
                         testing::Combine(testing::Bool(), testing::Values(-1, 0, 1, 2, 3),
                                          testing::Values(Leave::Back, Leave::Kill)),
                         NameOfChestLeaving);

TEST_F(ChestWindowsTest, ARewardsChestCompletesItOnlyWhenTheWindowCloses) {
    EnterMenu();
    int completions = 0;
    // The callback belongs to the reward that gave the chest. Showing the coins must not call it,
    // and leaving early with the back key must call it once.
    Host::I->OpenChestClaimWindow(std::make_shared<Chest>(Rarity::Rare), false, [&completions] { ++completions; });
    driver->Wait(1);
    TapWindow();
    EXPECT_EQ(completions, 0);
    driver->Run("key back");
    driver->Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ChestWindowsTest, OpeningTheWindowMovesTheSavedLessonOn) {
    const std::pair<OnboardingStage, OnboardingStage> stages[] = {
        {OnboardingStage::TrophyRoad, OnboardingStage::Customization},
        {OnboardingStage::BattlePass, OnboardingStage::ClubUpgrade},
        {OnboardingStage::OnboardingFinished, OnboardingStage::OnboardingFinished},
    };
    EnterMenu();
    for (const auto& [stage, next] : stages) {
        OnboardingController::I->SetLastStage(stage);
        Host::I->OpenChestClaimWindow(std::make_shared<Chest>(Rarity::Common), false, nullptr);
        // Read before another frame runs, so the stage has to change within the opening call
        // itself. A finished onboarding stays finished.
        EXPECT_EQ(OnboardingController::I->LastStage(), next) << static_cast<int>(stage);
        driver->Run("key back");
        driver->Wait(1);
    }
}

TEST_F(ChestWindowsTest, AKeyOpensAWaitingChestAndWithoutOneTheChestStays) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        // The rare chest takes the first slot and the common one the second, so the type in slot 0
        // tells whether the first chest has gone.
        Player().StartChestUnlock(Player().AddChest(Rarity::Rare));
        Player().StartChestUnlock(Player().AddChest(Rarity::Common));
    });
    TapAndWait("Chest0");
    ASSERT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));
    // A little of the six hours has passed by the time the window is read.
    EXPECT_THAT(TextOf("Clock/Time"), testing::StartsWith("5h 59m"));
    // Without a key the key shop is offered, and the chest stays.
    TapAndWait("OpenNow");
    EXPECT_THAT(Windows(), ElementsAre("ChestUnlockWindow", "BuyKeysWindow"));
    EXPECT_EQ(Player().PendingChests().chests[0]->Type, Rarity::Rare);
    driver->Run("key back");
    driver->Wait(1);
    ASSERT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));

    Player().Keys = 1;
    TapAndWait("OpenNow");
    EXPECT_THAT(Windows(), ElementsAre("ChestClaimWindow"));
    EXPECT_EQ(Player().Keys, 0);
    // The opened chest leaves its slot at once, even before it is claimed, and the common chest
    // moves up.
    EXPECT_EQ(Player().PendingChests().chests[0]->Type, Rarity::Common);
    driver->Run("key back");
    driver->Wait(1);

    // A chest whose time runs out while its window is open closes it.
    TapAndWait("Chest0");
    ASSERT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));
    // The jump is longer than the common chest still needs.
    driver->Run("skip 7200");
    driver->Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(TextOf("Chest0/Face/Plate/Time"), "Claim");
}

}  // namespace
}  // namespace vantorel
