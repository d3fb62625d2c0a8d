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
        driver->Wait(ITEM_SECONDS);
    }

    /// A chest in the first slot that is ready to be claimed.
    void EnterWithDueChest(Rarity rarity) {
        EnterMenu(OnboardingStage::OnboardingFinished, [rarity] {
            const int slot = Player().AddChest(rarity);
            Player().StartChestUnlock(slot);
        });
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
    EXPECT_EQ(Player().Coins, coins + EntryOf(EconomyTables::chestCoinsByRarity, Rarity::Common));
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Words"), Helper::Translate("MoreItems"));
    TapWindow();
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Count"), "1");
    EXPECT_EQ(LabelOf("ChestClaim/Stage/Counter/Words"), Helper::Translate("MoreItem"));
    EXPECT_GT(Collected(), collected);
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
    EXPECT_EQ(Collected(), shown);
    EXPECT_FALSE(HasSavedOpening());
}

TEST_F(ChestWindowsTest, AnItemThatComesOutTwiceIsListedOnceAfterTheCoins) {
    EnterMenu();
    std::ranges::for_each(Catalogue::I->allCustomizations, &Customization::Complete);
    Customization& ball = **std::ranges::find_if(Player().CustomizationsOf(Enums::Customization::Ball),
                                                 [](const auto* item) { return item->rarity == Rarity::Rare; });
    ball.SetUnlockPoints(0);
    ball.maxUnlockPoints = 1000;
    Host::I->OpenChestClaimWindow(std::make_shared<Chest>(Rarity::Legendary), false, nullptr);
    int taps = 0;
    while (Window().GetState() != State::Preview && taps < 10) {
        TapWindow();
        ++taps;
    }
    ASSERT_EQ(Window().GetState(), State::Preview);
    EXPECT_EQ(taps, Player().GetChestSlotsByRarity(Rarity::Legendary) + 2);
    const Object& list = Find("ChestClaim/Stage/Preview/Items");
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(0).Get<ChestItem>()->GetCustomization(), nullptr);
    EXPECT_EQ(list.Child(1).Get<ChestItem>()->GetCustomization(), &ball);
}

/// Taps on the chest window before the player leaves it, and how.
struct Leaving {
    int taps;
    bool kills;
};

class LeavingAChest : public ChestWindowsTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingAChest, GivesWhatIsOwedOnceWhenTheWindowClosesOrAtTheNextLaunch) {
    const auto [taps, kills] = GetParam();
    EnterWithDueChest(Rarity::Common);
    const int slots = Player().GetChestSlotsByRarity(Rarity::Common);
    const int coins = Player().Coins + EntryOf(EconomyTables::chestCoinsByRarity, Rarity::Common);
    const int opened = Player().TotalChestsOpened() + 1;
    const int before = Collected();
    TapAndWait("Chest0");
    for (int tap = 0; tap < taps; ++tap) {
        TapWindow();
    }
    const int shown = Collected();
    if (kills) {
        KillAndRelaunch();
    } else {
        driver->Run("key back");
        driver->Wait(1);
    }
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_EQ(Player().TotalChestsOpened(), opened);
    EXPECT_FALSE(HasSavedOpening());
    EXPECT_FALSE(Player().PendingChests().HasChest());
    const int drawn = std::max(taps - 1, 0);
    if (drawn == slots) {
        EXPECT_EQ(Collected(), shown);
    } else {
        // Every slot gives something, and those that were shown are not given again.
        EXPECT_GE(Collected() - shown, slots - drawn);
        EXPECT_GE(Collected() - before, slots);
    }

    // Another launch settles nothing more.
    const int settled = Collected();
    ASSERT_TRUE(Start().WaitUntil([] { return HomeScreen::I && HomeScreen::I->MenuLoaded; }, 30));
    EXPECT_EQ(Collected(), settled);
    EXPECT_EQ(Player().Coins, coins);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingAChest,
                         testing::Values(Leaving{0, true}, Leaving{0, false}, Leaving{1, true}, Leaving{1, false},
                                         Leaving{2, true}, Leaving{2, false}, Leaving{3, true}, Leaving{3, false}));

TEST_F(ChestWindowsTest, ARewardsChestCompletesItOnlyWhenTheWindowCloses) {
    EnterMenu();
    int completions = 0;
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
        EXPECT_EQ(OnboardingController::I->LastStage(), next) << static_cast<int>(stage);
        driver->Run("key back");
        driver->Wait(1);
    }
}

TEST_F(ChestWindowsTest, AKeyOpensAWaitingChestAndWithoutOneTheChestStays) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        Player().StartChestUnlock(Player().AddChest(Rarity::Rare));
        Player().StartChestUnlock(Player().AddChest(Rarity::Common));
    });
    TapAndWait("Chest0");
    ASSERT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));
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
    EXPECT_EQ(Player().PendingChests().chests[0]->Type, Rarity::Common);
    driver->Run("key back");
    driver->Wait(1);

    // A chest whose time runs out while its window is open closes it.
    TapAndWait("Chest0");
    ASSERT_THAT(Windows(), ElementsAre("ChestUnlockWindow"));
    driver->Run("skip 7200");
    driver->Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(TextOf("Chest0/Face/Plate/Time"), "Claim");
}

}  // namespace
}  // namespace vantorel
