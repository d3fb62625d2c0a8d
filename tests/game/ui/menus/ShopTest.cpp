/*
 * Buys things in the game's shop windows and checks the coins, the goods, the open windows and the
 * hints that result. Tests seed the player while entering the menu, open a window by a tap or by a
 * direct call, and wait for it to settle before reading it. Purchases with coins are tried at the
 * exact price and often at one coin less, while store purchases are imitated by raising the
 * store's own event. The shop and the deal first need the content environment switched away from
 * local. The last test buys in the middle of a round instead of from the menu.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Host.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/IAPManager.h"
#include "game/ui/menus/shop/BuyBoosterWindow.h"
#include "game/ui/menus/shop/DealPurchaseWindow.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "support/MatchTest.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using Stages = OnboardingStage;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests give the player exactly these amounts, so a purchase at the right price leaves zero
// coins and one at any other price shows up at once.
constexpr int KEYS_PRICE = 1800;
constexpr int PACK_PRICE = 1500;
constexpr int PASS_PRICE = 2500;

class ShopTest : public MenuTest {
protected:
    /// The shop and the deal are refused while the content is local, as it is unless a developer says otherwise.
    void EnterMenuOnline(const std::function<void()>& prepare = {}) {
        EnterMenu(Stages::OnboardingFinished, prepare);
        // Tests that call plain EnterMenu leave this alone, and the refusal test depends on that
        // to find the content local.
        DevelopOptions::I->AssetsEnv = DevelopOptions::Environments::Test;
    }

    // Looks for the translated text among all interface nodes instead of at a fixed path, so it
    // finds the hint wherever it is put. Another node with the very same text would count as well.
    static bool HintShows(std::string_view id) {
        const std::string text = Helper::Translate(id);
        const auto nodes = InterfaceNode::List();
        return std::ranges::any_of(nodes, [&](const InterfaceNode& node) { return node.text == text; });
    }

    static std::string LabelOf(std::string_view path) { return Find(path).Get<Label>()->text; }

    /// The tiles that are on, by product.
    static std::vector<int> ShownTiles() {
        std::vector<int> shown;
        // Covers tiles 0 to 13 in ascending order, so the expected lists tell which tiles are on
        // and not how they are arranged. A tile added beyond 13 is noticed only if this bound
        // grows too.
        for (int index = 0; index < 14; ++index) {
            if (Find(fmt::format("Shop/Panel/Body/Well/List/Tiles/Tile{}", index)).IsActive()) {
                shown.push_back(index);
            }
        }
        return shown;
    }
};

TEST_F(ShopTest, KeysAreBoughtWithEnoughCoinsAndOneCoinShortChangesNothing) {
    for (const int coins : {KEYS_PRICE, KEYS_PRICE - 1}) {
        EnterMenu(Stages::OnboardingFinished, [coins] {
            Player().Coins = coins;
            Player().Keys = 0;
        });
        TapAndWait("TopBar/Keys");
        ASSERT_THAT(Windows(), ElementsAre("BuyKeysWindow")) << coins;
        EXPECT_EQ(TextOf("BuyKeys/Panel/Body/Balance/Face/Pill/Line/Room/Value"), Helper::FormatNumber(coins));
        TapAndWait("BuyKeys/Panel/Body/Buy");
        // With 1800 coins the purchase leaves 0 coins and 3 keys and closes the window without a
        // hint. With 1799 both amounts stay as they were, the window stays open and the hint
        // appears.
        const bool affordable = coins >= KEYS_PRICE;
        EXPECT_EQ(Player().Coins, affordable ? 0 : coins) << coins;
        EXPECT_EQ(Player().Keys, affordable ? 3 : 0) << coins;
        EXPECT_EQ(Windows().empty(), affordable) << coins;
        EXPECT_EQ(HintShows("Hint81"), !affordable) << coins;
    }
    // Bought keys are saved with the coins that paid for them.
    EnterMenu(Stages::OnboardingFinished, [] {
        Player().Coins = KEYS_PRICE;
        Player().Keys = 0;
    });
    TapAndWait("TopBar/Keys");
    TapAndWait("BuyKeys/Panel/Body/Buy");
    // Enters without seeding the player, so the amounts read below are those that the purchase
    // saved.
    EnterMenu();
    EXPECT_EQ(Player().Keys, 3);
    EXPECT_EQ(Player().Coins, 0);
}

TEST_F(ShopTest, APowerUpPackIsPaidOnceAndHandedToTheBuyer) {
    std::vector<std::pair<Enums::Powerup, int>> bought;
    // The event belongs to the class and not to one window, so it can be subscribed to before a
    // window exists, and one subscription serves both passes. That is why the list is cleared at
    // the start of each pass.
    BuyBoosterWindow::OnBoosterBought.Subscribe(
        this, [&](Enums::Powerup powerup, int amount) { bought.emplace_back(powerup, amount); });
    for (const int coins : {PACK_PRICE, PACK_PRICE - 1}) {
        bought.clear();
        EnterMenu(Stages::OnboardingFinished, [coins] { Player().Coins = coins; });
        SharedWindowManager::Open<BuyBoosterWindow>()->Init(Enums::Powerup::SuperAim, false);
        driver->Wait(1);
        EXPECT_EQ(TextOf("BuyBooster/Panel/Ribbon/Title"), Helper::Translate("NeedMore"));
        // The number at the end of a text's id goes with the powerup: 2 for SuperAim here, and in
        // a later test 1 for Ghost and 0 for Jump.
        EXPECT_EQ(TextOf("Description/Text"), Helper::Translate("PowerupDesc2"));
        TapAndWait("BuyBooster/Panel/Body/Buy");
        if (coins >= PACK_PRICE) {
            // Exactly one entry is expected, so a pack handed over twice for a single payment
            // fails here.
            EXPECT_THAT(bought, ElementsAre(std::pair(Enums::Powerup::SuperAim, 3)));
            EXPECT_EQ(Player().Coins, 0);
            EXPECT_THAT(Windows(), IsEmpty());
        } else {
            EXPECT_THAT(bought, IsEmpty());
            EXPECT_EQ(Player().Coins, coins);
            EXPECT_THAT(Windows(), ElementsAre("BuyBoosterWindow"));
            EXPECT_TRUE(HintShows("Hint81"));
        }
    }
}

TEST_F(ShopTest, ANewPowerUpHasNoWayOutButItsLesson) {
    // Owning a Jump that has not been explained yet makes Play open this window in place of a
    // match.
    EnterMenu(Stages::OnboardingFinished, [] { Player().AddPowerup(Enums::Powerup::Jump, 1); });
    TapAndWait("PlayPlace/Play");
    ASSERT_THAT(Windows(), ElementsAre("BuyBoosterWindow"));
    EXPECT_EQ(TextOf("BuyBooster/Panel/Ribbon/Title"), Helper::Translate("PowerupUnlocked"));
    EXPECT_FALSE(Find("BuyBooster/Panel/Close").IsActive());
    EXPECT_FALSE(Find("BuyBooster/Panel/Body/Buy").IsActive());
    // The back key and a tap near the corner are both tried before the check; neither may close
    // the window.
    driver->Run("key back");
    driver->Tap(Vec2(20, 20));
    driver->Wait(1);
    ASSERT_THAT(Windows(), ElementsAre("BuyBoosterWindow"));

    std::vector<std::optional<Stages>> begun;
    // Subscribed only now, so stages that began while the menu was entered are not recorded and
    // the first entry belongs to the tap on TryIt. Stages that follow it are not checked.
    OnboardingController::I->OnboardingStageChanged.Subscribe(
        this, [&](std::optional<Stages> stage) { begun.push_back(stage); });
    TapAndWait("BuyBooster/Panel/Body/TryIt");
    ASSERT_FALSE(begun.empty());
    EXPECT_EQ(begun.front(), Stages::PowerupJump);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_TRUE(Player().IsPowerupExplained(Enums::Powerup::Jump));
}

TEST_F(ShopTest, TheMagnetNeedsNoDescription) {
    EnterMenu();
    auto* window = SharedWindowManager::Open<BuyBoosterWindow>();
    window->Init(Enums::Powerup::Ghost, false);
    driver->Wait(1);
    EXPECT_EQ(TextOf("PowerupName"), Helper::Translate("PowerupName1"));
    EXPECT_FALSE(Find("BuyBooster/Panel/Body/Description").IsActive());
    // Initialises the same open window again, from Ghost without a description to Jump with one.
    // Init therefore has to turn the description on as well as off, not just hide it.
    window->Init(Enums::Powerup::Jump, false);
    driver->Wait(0.1);
    EXPECT_EQ(TextOf("Description/Text"), Helper::Translate("PowerupDesc0"));
}

TEST_F(ShopTest, TheShopIsRefusedWhileTheContentIsLocal) {
    EnterMenu(Stages::OnboardingFinished, [] { Player().Coins = 10; });
    TapAndWait("TopBar/Coins");
    // The second way in: the tap on the coin counter and this direct call must both leave no
    // window open.
    ShopWindow::Offer(ShopItemOrder::NoCoins);
    driver->Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Player().Coins, 10);
}

TEST_F(ShopTest, TheShopListsThePassAndTheCoinPacksUntilThePassIsBoughtInIt) {
    EnterMenuOnline([] {
        // Puts the pass, tile 1, on offer; the coins below are just enough to buy it.
        Player().PassUnlocked = true;
        Player().Coins = PASS_PRICE;
    });
    TapAndWait("TopBar/Coins");
    ASSERT_THAT(Windows(), ElementsAre("ShopWindow"));
    EXPECT_EQ(ShopWindow::I->Order, ShopItemOrder::NoPayment);
    EXPECT_FALSE(Find("Shop/Panel/Body/Well/ShowMore").IsActive());
    EXPECT_THAT(ShownTiles(), ElementsAre(1, 8, 9, 10, 11, 12, 13));
    EXPECT_EQ(TextOf("Tile8/Head/Amounts/Coins"), Helper::FormatNumber(1000));
    EXPECT_EQ(LabelOf("Shop/Panel/Body/Well/List/Tiles/Tile13/Head/Amounts/Coins"), Helper::FormatNumber(100000));
    EXPECT_EQ(TextOf("Tile1/PassLayout/Tickets/Count"), "15");

    // A tap beside the list leaves the shop open; the store buys nothing and prices nothing.
    driver->Tap(Vec2(8, 480));
    TapAndWait("Tile9/Buy");
    EXPECT_THAT(Windows(), ElementsAre("ShopWindow"));
    EXPECT_EQ(LabelOf("Shop/Panel/Body/Well/List/Tiles/Tile9/Buy/Face/Price"), "");
    EXPECT_EQ(Player().Coins, PASS_PRICE);

    TapAndWait("Tile1/PassLayout/Activate");
    // The pass window opens on top of the shop, and buying closes only that one. The shop beneath
    // has to drop tile 1 without being reopened.
    ASSERT_THAT(Windows(), ElementsAre("ShopWindow", "PassPurchaseWindow"));
    TapAndWait("PassPurchase/Panel/Body/Activate");
    EXPECT_TRUE(Player().PassPurchased);
    EXPECT_EQ(Player().Coins, 0);
    EXPECT_THAT(Windows(), ElementsAre("ShopWindow"));
    EXPECT_THAT(ShownTiles(), ElementsAre(8, 9, 10, 11, 12, 13));

    SharedWindowManager::CloseWindows();
    driver->Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ShopTest, ThePassOfferTakesNothingFromAPlayerOneCoinShortAndShowsWhenItIsBought) {
    EnterMenu(Stages::OnboardingFinished, [] {
        Player().PassUnlocked = true;
        Player().Coins = PASS_PRICE - 1;
    });
    // The content is still local here, so this offer is not held back the way the shop and the
    // deal are.
    Host::I->OpenPassPurchaseWindow();
    driver->Wait(1);
    ASSERT_THAT(Windows(), ElementsAre("PassPurchaseWindow"));
    EXPECT_EQ(TextOf("Activate/Face/Row/Cost"), "2500");
    EXPECT_EQ(TextOf("Month"), "March");
    EXPECT_THAT(TextOf("HatName"), testing::EndsWith(" HAT"));
    TapAndWait("PassPurchase/Panel/Body/Activate");
    EXPECT_FALSE(Player().PassPurchased);
    EXPECT_EQ(Player().Coins, PASS_PRICE - 1);
    EXPECT_TRUE(HintShows("Hint81"));
    EXPECT_THAT(Windows(), ElementsAre("PassPurchaseWindow"));

    // Sets the flag directly in place of a purchase. The window is closed and opened again so that
    // it is built for a player who has the pass already.
    Player().PassPurchased = true;
    SharedWindowManager::CloseWindows();
    driver->Wait(1);
    Host::I->OpenPassPurchaseWindow();
    driver->Wait(1);
    EXPECT_FALSE(Find("PassPurchase/Panel/Body/Activate").IsActive());
    EXPECT_TRUE(Find("PassPurchase/Panel/Body/Purchased").IsActive());
}

TEST_F(ShopTest, ABoughtProductIsCreditedInFullWhenTheStoreReportsIt) {
    EnterMenuOnline();
    ShopWindow::Offer(ShopItemOrder::NoCoins);
    driver->Wait(1);
    const int coins = Player().Coins;
    // Stands in for the store's report; nothing is tapped. The credit has to come from the handler
    // itself, at once, and not from the coins' flight on screen.
    IAPManager::I->OnPurchased.Raise(IAPManager::Products::Offer4, "vantorel_offer_004");
    // Before any coin has flown to the balance, and also should the shop be closed now.
    EXPECT_EQ(Player().Coins, coins + 25000);
    EXPECT_EQ(Player().Keys, 3);
    for (const auto powerup : {Enums::Powerup::Jump, Enums::Powerup::Ghost, Enums::Powerup::SuperAim}) {
        // An absolute count, like the three keys above, so it holds only because this player
        // starts with none.
        EXPECT_EQ(Player().GetPowerupCount(powerup), 10);
    }
    SharedWindowManager::CloseWindows();
    // Gives a late animation time to finish after the shop has closed; it must not credit the
    // coins a second time.
    driver->Wait(3);
    EXPECT_EQ(Player().Coins, coins + 25000);

    IAPManager::I->OnPurchased.Raise(IAPManager::Products::Coins3, "vantorel_coins_003");
    IAPManager::I->OnPurchased.Raise(IAPManager::Products::Pass, "");
    // The offer gave 25000 and the coin pack adds 10000, which makes 35000. The pass adds neither
    // coins nor keys.
    EXPECT_EQ(Player().Coins, coins + 35000);
    EXPECT_EQ(Player().Keys, 3);
    EnterMenu();
    EXPECT_EQ(Player().Coins, coins + 35000);
}

// The special offers are switched off, and with them the button; it is put up here by hand.
TEST_F(ShopTest, WithShowMoreAnOrderShowsWhatItListsAsFarAsThereIsRoomAndTheRestAfterATap) {
    EnterMenuOnline();
    const std::vector<std::pair<ShopItemOrder, std::vector<int>>> orders{{ShopItemOrder::NoCoins, {8, 10, 12}},
                                                                         {ShopItemOrder::NoPayment, {8, 9, 10}},
                                                                         {ShopItemOrder::Payment, {9, 10, 13}}};
    for (const auto& [order, first] : orders) {
        ShopWindow::Offer(order);
        Find("Shop/Panel/Body/Well/ShowMore").SetActive(true);
        // Offer has already filled the list without the button, so the content is updated again
        // once the button is on and takes up room.
        ShopWindow::I->UpdateContent(true);
        driver->Wait(1);
        EXPECT_EQ(ShownTiles(), first) << static_cast<int>(order);
        SharedWindowManager::CloseWindows();
        driver->Wait(1);
    }

    // Room for two tiles and the button below them.
    Find("Shop/Panel/Body/Well").size.y = 700;
    ShopWindow::Offer(ShopItemOrder::NoCoins);
    Find("Shop/Panel/Body/Well/ShowMore").SetActive(true);
    ShopWindow::I->UpdateContent(true);
    driver->Wait(1);
    // The NoCoins order listed 8, 10 and 12 above; with less height the last of them gives way to
    // the button.
    EXPECT_THAT(ShownTiles(), ElementsAre(8, 10));
    TapAndWait("ShowMore");
    // The tap also brings the tiles that the order had left out, 9, 11 and 13.
    EXPECT_THAT(ShownTiles(), ElementsAre(8, 9, 10, 11, 12, 13));
}

TEST_F(ShopTest, TicketTimeReadsInMinutesUnderAnHourAndInWholeHoursAbove) {
    EnterMenuOnline();
    ShopWindow::Offer(ShopItemOrder::NoPayment);
    driver->Wait(1);
    // Tiles 0, 5, 6 and 7 are in none of the tile lists that the other tests expect, so their
    // labels are read by full path whether or not they are on.
    EXPECT_EQ(LabelOf("Shop/Panel/Body/Well/List/Tiles/Tile0/Head/Amounts/Tickets/Minutes"), "30m");
    EXPECT_EQ(LabelOf("Shop/Panel/Body/Well/List/Tiles/Tile5/Head/Amounts/Tickets/Minutes"), "3h");
    EXPECT_EQ(LabelOf("Shop/Panel/Body/Well/List/Tiles/Tile6/Head/Amounts/Tickets/Minutes"), "5h");
    EXPECT_EQ(LabelOf("Shop/Panel/Body/Well/List/Tiles/Tile7/Head/Amounts/Tickets/Minutes"), "12h");
}

TEST_F(ShopTest, TheDealShowsWhatItHoldsInTodaysLookAndItsTileBuysNothing) {
    EnterMenuOnline();
    Host::I->OpenDealPurchaseWindow();
    driver->Wait(1);
    ASSERT_THAT(Windows(), ElementsAre("DealPurchaseWindow"));
    EXPECT_EQ(TextOf("Deal/Panel/Ribbon/Title"), Helper::Translate("DealTitle0"));
    EXPECT_EQ(TextOf("Offer/Coins/Amount"), Helper::FormatNumber(2000));
    for (const char* badge : {"Keys", "Jumps", "Ghosts", "SuperAims"}) {
        EXPECT_EQ(TextOf(fmt::format("Badges/{}/Powerup/Count", badge)), "2x") << badge;
    }
    EXPECT_FALSE(Find("DealTile/Ribbon").IsActive());
    EXPECT_EQ(TextOf("DealTile/Head/Amounts/Tickets/Minutes"), "30m");
    // The text depends on the moment at which it is read: nothing, or one to three dots. A figure
    // would mean that the store had given a price.
    EXPECT_THAT(LabelOf("Deal/Panel/Body/DealTile/Buy/Face/Price"), testing::AnyOf("", ".", ". .", ". . ."));

    const int coins = Player().Coins;
    TapAndWait("DealTile/Buy");
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_THAT(Windows(), ElementsAre("DealPurchaseWindow"));

    // Changed while the window is open; title and picture have to follow within a tenth of a
    // second, without reopening.
    Player().CurrentDeal = 1;
    driver->Wait(0.1);
    EXPECT_EQ(TextOf("Deal/Panel/Ribbon/Title"), Helper::Translate("DealTitle1"));
    EXPECT_EQ(Find("Offer").Get<Image>()->sprite, Sprite::Named("card_legendary"));

    HomeScreen::I->StartGame();
    driver->Wait(1);
    EXPECT_THAT(Windows(), IsEmpty());
}

class PowerupPurchaseTest : public MatchTest {};

TEST_F(PowerupPurchaseTest, APackBoughtDuringARoundIsPaidAndReadyAtOnce) {
    Launch();
    TemporaryStorage& player = *TemporaryStorage::I;
    player.Coins = PACK_PRICE;
    // Adding one and taking it back leaves a count of zero for a powerup that the player has had
    // before, so its button in the round offers a pack. Marking it explained keeps the lesson from
    // opening instead.
    player.AddPowerup(Enums::Powerup::Jump, 1);
    player.AddPowerup(Enums::Powerup::Jump, -1);
    player.SetPowerupExplained(Enums::Powerup::Jump);
    StartMatch();
    AwaitRound(GameState::PlayingFirst);
    TapWhenShown("MainPage/Jump");
    driver->Wait(1);
    ASSERT_THAT(Windows(), ElementsAre("BuyBoosterWindow"));
    TapWhenShown("BuyBooster/Panel/Body/Buy");
    driver->Wait(1);
    // The count was zero, so three is exactly one pack, there for use while the round goes on.
    EXPECT_EQ(player.GetPowerupCount(Enums::Powerup::Jump), 3);
    EXPECT_EQ(player.Coins, 0);
    EXPECT_THAT(Windows(), IsEmpty());
}

}  // namespace
}  // namespace vantorel
