#include <nlohmann/json.hpp>

#include "game/startup/IAPManager.h"
#include "game/ui/menus/home/TournamentButton.h"
#include "game/ui/menus/treasure/GoldenTreasureItem.h"
#include "game/ui/menus/treasure/GoldenTreasureWindow.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

/// Entry 3 of the chain is a free key; entry 4 is for sale and holds coins, keys and a chest.
constexpr int FREE_KEY = 3;
constexpr int FOR_SALE = 4;

class GoldenTreasureTest : public MenuTest {
protected:
    static GoldenTreasureWindow& Treasure() { return *SharedWindowManager::Open<GoldenTreasureWindow>(); }

    static std::vector<int> ShownEntries() {
        std::vector<int> entries;
        for (const GoldenTreasureItem* tile : GoldenTreasureWindow::I->Tiles()) {
            entries.push_back(tile->GetReward().index);
        }
        return entries;
    }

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
    const int keys = Player().Keys;
    const int coins = Player().Coins;

    // A locked tile takes no tap.
    TapAndWait("Treasure4/Back/Take");
    EXPECT_EQ(Player().GoldenTreasureCounter, FREE_KEY);

    TapAndWait("Treasure3/Back/Take");
    EXPECT_EQ(Player().GoldenTreasureCounter, FREE_KEY + 1);
    EXPECT_EQ(Player().Keys, keys + 1);
    EXPECT_THAT(ShownEntries(), testing::ElementsAre(FOR_SALE, FOR_SALE + 1, FOR_SALE + 2));
    EXPECT_FALSE(GoldenTreasureWindow::I->IsFreeClaim());

    // The tile for sale ignores taps and other products.
    TapAndWait("Treasure4/Back/Take");
    IAPManager::I->OnPurchased.Raise(IAPManager::Products::Coins1, "vantorel_coins_001");
    driver->Wait(1);
    EXPECT_EQ(Player().GoldenTreasureCounter, FOR_SALE);
    EXPECT_EQ(Player().Coins, coins);

    const Reward& sale = Player().GetGoldenTreasureReward(0);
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

}  // namespace
}  // namespace vantorel
