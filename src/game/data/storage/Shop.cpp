/*
 * Builds the shop's product list, decides how each product is shown and rotates the daily deal.
 * The list is addressed by index throughout, so its order is part of the contract with the
 * constants and the purchase hooks set in InitShop. The deal's end is saved, so a relaunch
 * continues the same countdown, and UpdateDeal moves on to the next deal once the end has passed.
 */
#include "game/data/Host.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

constexpr std::string_view DEAL_END_KEY = "deal_end_time";

constexpr int WELCOME_PRODUCT = 2;
// Products from this index on are the coin packs. The deal, the pass and six special offers fill 0
// to 7, so an entry added before the packs must shift this number too.
constexpr int FIRST_COIN_PACK = 8;

// The number is padded to three digits, so 4 gives "vantorel_offer_004". The powerup count applies
// to each of the three kinds.
ShopProduct SpecialOffer(int number, int coins, int keys, int ticketMinutes, int powerups, const char* label = "") {
    return {.productID = fmt::format("vantorel_offer_{:03}", number),
            .coins = coins,
            .keys = keys,
            .ticketMinutes = ticketMinutes,
            .powerups = std::array{powerups, powerups, powerups},
            .label = label,
            .subtitle = "SpecialOffer"};
}

ShopProduct CoinPack(int number, int coins) {
    return {.productID = fmt::format("vantorel_coins_{:03}", number), .coins = coins};
}

std::vector<ShopProduct> Products() {
    return {
        {.coins = 2000, .keys = 2, .ticketMinutes = 30, .powerups = std::array{2, 2, 2}, .label = "90Off"},
        {.productID = "vantorel_pass", .tickets = 15, .label = "ExclusivePass", .subtitle = "Activate"},
        SpecialOffer(1, 2000, 0, 0, 2),
        SpecialOffer(2, 5000, 0, 0, 2),
        SpecialOffer(3, 10000, 0, 0, 4, "MostPopular"),
        SpecialOffer(4, 25000, 3, 180, 10),
        SpecialOffer(5, 50000, 6, 320, 20),
        SpecialOffer(6, 75000, 12, 720, 40, "BestValue"),
        CoinPack(1, 1000),
        CoinPack(2, 5000),
        CoinPack(3, 10000),
        CoinPack(4, 25000),
        CoinPack(5, 50000),
        CoinPack(6, 100000),
    };
}

}  // namespace

void TemporaryStorage::InitShop() {
    shopProducts = Products();
    for (int index = 0; index < std::ssize(shopProducts); ++index) {
        // The index is captured by value, since the callback runs long after the loop has ended.
        shopProducts[index].getVisibility = [index](float height) { return I->ShowOffer(index, height); };
    }
    shopProducts[DEAL_PRODUCT].beforePurchase = [] { Host::I->OpenDealPurchaseWindow(); };
    shopProducts[DEAL_PRODUCT].afterPurchase = [] { I->MicroOfferPurchased = true; };
    shopProducts[PASS_PRODUCT].beforePurchase = [] { Host::I->OpenPassPurchaseWindow(); };
    shopProducts[WELCOME_PRODUCT].afterPurchase = [] { I->WelcomeOfferPurchased = true; };

    DropUnlessWithin(CurrentDeal.Key(), 0, DEALS - 1);
    dealEndTime = LoadDateTime(DEAL_END_KEY);
    // An end that has already passed is kept here; UpdateDeal then starts a new day and changes
    // the deal.
    if (!dealEndTime) {
        StartDeal();
    }
}

ShopProduct::Visibility TemporaryStorage::ShowOffer(int index, float height) const {
    // The pass is on sale while it is unlocked and not yet bought. Of the rest, the coin packs
    // alone are; the deal and the special offers come back as hidden.
    const bool isOnSale = index == PASS_PRODUCT ? PassUnlocked && !PassPurchased : index >= FIRST_COIN_PACK;
    if (!isOnSale) {
        return ShopProduct::Visibility::Hidden;
    }
    // A product is visible at once if the current shop order lists it and the space left holds its
    // height. Failing either, it can still be expanded.
    const bool comesFirst = Contains(EntryOf(SHOP_ITEM_ORDER, Host::I->ShopOrder()), index);
    return comesFirst && Host::I->ShopRemainingSpace() >= height ? ShopProduct::Visibility::Visible
                                                                 : ShopProduct::Visibility::Expandable;
}

void TemporaryStorage::SetShowSpecialOffers(bool value) {
    SaveFile::I->SetBool("show_special_offers", value);
}

// The deal ends at the next local midnight: one started at 15:30 has eight and a half hours.
void TemporaryStorage::StartDeal() {
    dealEndTime = FromLocal(StartOfDay(ToLocal(Host::I->CurrentTime())) + std::chrono::days(1));
    SaveFile::I->SetDate(DEAL_END_KEY, dealEndTime);
}

void TemporaryStorage::UpdateDeal() {
    if (MicroOfferPurchased) {
        return;
    }
    const DateTime now = Host::I->CurrentTime();
    if (dealEndTime && now < *dealEndTime) {
        DealCountdownChanged.Raise(*dealEndTime - now);
        return;
    }
    StartDeal();
    // Wraps from the last deal to 0, which keeps the index in the range checked at launch. A
    // longer absence still moves it by one.
    CurrentDeal = (CurrentDeal + 1) % DEALS;
}

}  // namespace vantorel
