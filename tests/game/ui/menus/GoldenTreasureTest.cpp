/*
 * Checks a chain of rewards shown three tiles at a time, whose top tile alone can be taken: by a
 * tap where it is free, by the store's purchase report where it is for sale. The fixture presets
 * the player's counter, opens the window, and compares tiles, counter and holdings after each
 * step. The suite at the end hands Begin and Finish to LeavingAClaim, so that a claim can be
 * broken off at the moments its table entry lists and then taken up again. Entries are numbered by
 * their place in the chain, and the counter is the number of the top one.
 */
#include <nlohmann/json.hpp>

#include "game/startup/IAPManager.h"
#include "game/ui/menus/home/TournamentButton.h"
#include "game/ui/menus/treasure/GoldenTreasureItem.h"
#include "game/ui/menus/treasure/GoldenTreasureWindow.h"
#include "support/ClaimLeaving.h"

namespace vantorel {
namespace {

/// Entry 3 of the chain is a free key; entry 4 is for sale and holds coins, keys and a chest.
constexpr int FREE_KEY = 3;
constexpr int FOR_SALE = 4;

class GoldenTreasureTest : public MenuTest {
protected:
    static GoldenTreasureWindow& Treasure() { return *SharedWindowManager::Open<GoldenTreasureWindow>(); }

    // Reads the entry behind each tile in the window's own order, so a comparison covers both
    // which entries are shown and how they are arranged.
    static std::vector<int> ShownEntries() {
        std::vector<int> entries;
        for (const GoldenTreasureItem* tile : GoldenTreasureWindow::I->Tiles()) {
            entries.push_back(tile->GetReward().index);
        }
        return entries;
    }

    // The counter is set in the callback of EnterMenu, before the window opens, so the tiles are
    // built from it. A failed assertion here ends only this helper, not the test that called it.
    void OpenAt(int counter) {
        EnterMenu(OnboardingStage::OnboardingFinished, [counter] { Player().GoldenTreasureCounter = counter; });
        Treasure();
        driver->Wait(1);
        ASSERT_THAT(Windows(), testing::ElementsAre("GoldenTreasureWindow"));
    }
};

TEST_F(GoldenTreasureTest, TakingTheFreeTopTileMovesTheChainOnAndASaleOnlyComesFromTheStore) {
    OpenAt(FREE_KEY);
    EXPECT_THAT(ShownEntries(), testing::ElementsAre(FREE_KEY, FREE_KEY + 1, FREE_KEY + 2));
    EXPECT_TRUE(GoldenTreasureWindow::I->IsFreeClaim());
    // Noted before any tap, so the later checks measure gains and do not depend on what the player
    // starts with.
    const int keys = Player().Keys;
    const int coins = Player().Coins;

    // A locked tile takes no tap.
    TapAndWait("Treasure4/Back/Take");
    EXPECT_EQ(Player().GoldenTreasureCounter, FREE_KEY);

    // Tiles are named after their entry, not their place: Treasure4 was the second tile above and
    // is the top one after this tap.
    TapAndWait("Treasure3/Back/Take");
    EXPECT_EQ(Player().GoldenTreasureCounter, FREE_KEY + 1);
    EXPECT_EQ(Player().Keys, keys + 1);
    EXPECT_THAT(ShownEntries(), testing::ElementsAre(FOR_SALE, FOR_SALE + 1, FOR_SALE + 2));
    EXPECT_FALSE(GoldenTreasureWindow::I->IsFreeClaim());

    // The tile for sale ignores taps and other products.
    TapAndWait("Treasure4/Back/Take");
    // Purchases of all products come through this one event, so the window has to pick out its
    // own.
    IAPManager::I->OnPurchased.Raise(IAPManager::Products::Coins1, "vantorel_coins_001");
    driver->Wait(1);
    EXPECT_EQ(Player().GoldenTreasureCounter, FOR_SALE);
    EXPECT_EQ(Player().Coins, coins);

    // The argument counts from the top tile, so with the counter at 4 this is entry 4.
    const Reward& sale = Player().GetGoldenTreasureReward(0);
    // An empty product ID marks a free entry, and the purchase raised below would then stand for
    // nothing.
    ASSERT_FALSE(sale.productID.empty());
    IAPManager::I->OnPurchased.Raise(IAPManager::Products::Treasure1, sale.productID);
    driver->Wait(1);
    EXPECT_EQ(Player().GoldenTreasureCounter, FOR_SALE + 1);
    // Its chest brings coins of its own.
    EXPECT_GE(Player().Coins, coins + sale.content.at(0).amount);
    EXPECT_EQ(Player().Keys, keys + 1 + sale.content.at(1).amount);
    EXPECT_THAT(ShownEntries(), testing::ElementsAre(FOR_SALE + 1, FOR_SALE + 2, FOR_SALE + 3));
}

TEST_F(GoldenTreasureTest, TheChainGoesOnPastItsEndAndTheHomeBadgeFollowsTheTopTile) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] {
        // With the counter on the last entry, the second and third tiles have to come from beyond
        // the end: the chain goes on at GOLDEN_TREASURE_RESET_TO.
        Player().GoldenTreasureCounter = static_cast<int>(Catalogue::I->goldenTreasureRewards.size()) - 1;
    });
    Treasure();
    driver->Wait(1);
    const int last = static_cast<int>(Catalogue::I->goldenTreasureRewards.size()) - 1;
    EXPECT_THAT(ShownEntries(), testing::ElementsAre(last, TemporaryStorage::GOLDEN_TREASURE_RESET_TO,
                                                     TemporaryStorage::GOLDEN_TREASURE_RESET_TO + 1));

    // Closing the window sets the badge of its home button from the top tile.
    const bool free = GoldenTreasureWindow::I->IsFreeClaim();
    driver->Run("key back");
    driver->Wait(1);
    EXPECT_THAT(Windows(), testing::IsEmpty());
    EXPECT_EQ(HomeScreen::I->GetObject().Find("TreasureButton")->Get<TournamentButton>()->GetNotification(), free);
}

/// A tile of the chain taken at `counter`: a free one by a tap, a sale by the store's report of its purchase.
struct TreasureClaim {
    std::string name;
    int counter;
    std::vector<Moment> moments;
    // Holds the expectations for one claim, as differences between the holdings before it and
    // after it.
    std::function<void(const Holdings& before, const Holdings& after)> gives;
};

// Built on the first call and kept for the whole run, so a reference to one of its claims stays
// valid.
const std::vector<TreasureClaim>& TreasureClaims() {
    static const std::vector<TreasureClaim> CLAIMS{
        {"FreeKey",
         FREE_KEY,
         {{0}, {0.5}, {2}},
         [](const Holdings& before, const Holdings& after) { EXPECT_EQ(after.keys, before.keys + 1); }},
        {"FreeChest",
         FREE_KEY - 1,
         {{0}, {0.5}, {1, 1}, {1, 3, 0.7}, {1, 3}, {1, 8}},
         [](const Holdings& before, const Holdings& after) {
             EXPECT_EQ(after.coins, before.coins + 100);
             EXPECT_EQ(after.chestsOpened, before.chestsOpened + 1);
         }},
        {"Sale",
         FOR_SALE,
         {{0}, {0.5}, {1, 1}, {1, 8}},
         [](const Holdings& before, const Holdings& after) {
             // The entry's own coins and those of its chest, 2300 in all, are matched exactly; the
             // test above asks only for at least the entry's own.
             EXPECT_EQ(after.coins, before.coins + 2000 + 300);
             EXPECT_EQ(after.keys, before.keys + 2);
             EXPECT_EQ(after.chestsOpened, before.chestsOpened + 1);
         }},
    };
    return CLAIMS;
}

class LeavingATreasureClaim : public LeavingAClaim<GoldenTreasureTest, TreasureClaim> {
protected:
    Holdings Begin(const TreasureClaim& claim) override {
        OpenAt(claim.counter);
        // Read once the window is open but before the tile is taken, so the difference is what the
        // claim alone brings.
        Holdings before = Holdings::Now();
        Take(claim);
        return before;
    }

    // Returns without waiting, so the caller decides how far the claim gets. The tile's name comes
    // from the claim and the reward from the player's counter, so both must point to the same
    // entry when this is called.
    void Take(const TreasureClaim& claim) {
        const Reward& reward = Player().GetGoldenTreasureReward(0);
        if (reward.productID.empty()) {
            driver->Tap(fmt::format("Treasure{}/Back/Take", claim.counter));
        } else {
            IAPManager::I->OnPurchased.Raise(IAPManager::Products::Treasure1, reward.productID);
        }
    }

    /// As the player goes on: the window opened again, and the tile taken again if the chain has not moved on. The
    /// store reports again a purchase that the game did not see through.
    void Finish(const TreasureClaim& claim) override {
        CloseAllWindows();
        Treasure();
        driver->Wait(3);
        // Without this check a finished claim would run on into the next entry: FreeKey moves the
        // counter from 3 to 4, and Take would then find the product ID of entry 4 and buy it.
        if (Player().GoldenTreasureCounter == claim.counter) {
            Take(claim);
            driver->Wait(1);
        }
        // Opened afresh, the window must show three entries in a row from the counter, whichever
        // way the claim was completed.
        CloseAllWindows();
        Treasure();
        driver->Wait(3);
        const int counter = Player().GoldenTreasureCounter;
        EXPECT_THAT(ShownEntries(), testing::ElementsAre(counter, counter + 1, counter + 2));
        CloseAllWindows();
    }
};

TEST_P(LeavingATreasureClaim, LosesNothingAndGrantsNothingTwice) {
    const TreasureClaim& claim = TreasureClaims().at(GetParam().claim);
    const Holdings after = LeaveAndGoOn(claim);
    // Exactly one step on: none would mean a lost claim, two a tile taken twice.
    EXPECT_EQ(after.treasureCounter, claim.counter + 1);
    ExpectNothingMoreAfterRelaunch(claim, after);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LeavingATreasureClaim, testing::ValuesIn(EveryLeaving(TreasureClaims())),
                         NameOfLeaving);

}  // namespace
}  // namespace vantorel
