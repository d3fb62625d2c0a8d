#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace vantorel {

/// The numbers that balance the economy. Tables go by rarity from Common, by club level, or by place in a match.
struct EconomyTables {
    /// Both ends included.
    struct Range {
        int x = 0;
        int y = 0;
    };

    static constexpr int INITIAL_COINS = 1000;
    static constexpr std::array NAME_CHANGE_PRICES{0, 2000};
    /// The hat-less item, first among the hats. Its object is `Constants::NO_HAT`, which loads nothing.
    static constexpr std::string_view NO_HAT_ITEM = "NoHat";
    static constexpr std::array<std::string_view, 5> defaultCustomizations{"Club_1", "ball_1", "trail_4", "effect_45",
                                                                           NO_HAT_ITEM};

    // The shop

    static constexpr int DEALS = 2;
    static constexpr int UNLOCK_OFFERS_RANK = 5;

    /// The products that come first, by ShopItemOrder.
    static inline const std::array<std::vector<int>, 4> SHOP_ITEM_ORDER{{
        {4, 7, 9, 10, 13},
        {0, 2, 3, 4, 8, 9, 10},
        {0, 2, 4, 6, 8, 10, 12},
        {0, 5, 7, 9, 11, 13},
    }};

    // Matches

    static constexpr std::array trophiesByPlace{10, 8, 6, 4, 2, 1};
    static constexpr std::array clubPartsByPlace{3, 2, 1, 0, 0, 0};
    static constexpr std::array chancesForResultChest{65, 23, 8, 3, 1};
    static constexpr int LOST_GEMS_PRICE_MULTIPLIER = 5;
    static constexpr int LOST_GEMS_UNLOCK_TROPHIES = 150;

    /// The courses of the lessons, by Enums::Powerup.
    static constexpr std::array<std::string_view, 3> powerupOnboardingLevels{"forest_e4", "coins_level", "storm_e3"};

    // Chests

    static constexpr std::array checkUnlockMinutes{120, 240, 360, 480, 720};
    static constexpr std::array chestSlotsByRarity{2, 2, 3, 4, 5};
    static constexpr std::array chestCoinsByRarity{100, 200, 300, 400, 500, 1000};
    static constexpr std::array<Range, 5> customizationPartsByRarity{
        {{70, 100}, {56, 80}, {42, 60}, {28, 40}, {14, 20}}};

    // Clubs

    static constexpr std::array clubTrophiesForUpgrade{0, 10, 15, 25, 40, 60, 85, 115, 150, 190};
    static constexpr std::array<std::array<int, 10>, 5> clubUpgradePrices{{
        {0, 80, 180, 300, 440, 600, 780, 980, 1200, 1500},
        {0, 440, 600, 780, 980, 1200, 1500, 2100, 2800, 3900},
        {0, 980, 1200, 1500, 2100, 2800, 3900, 5100, 7400, 9900},
        {0, 2100, 2800, 3900, 5100, 7400, 9900, 12800, 16200, 19900},
        {0, 5100, 7400, 9900, 12800, 16200, 19900, 24600, 29900, 39500},
    }};

    // The golden treasure

    static constexpr int GOLDEN_TREASURE_UNLOCK_SESSION = 2;
    static constexpr int GOLDEN_TREASURE_UNLOCK_HOURS = 6;
    static constexpr int GOLDEN_TREASURE_UNLOCK_NOTIFICATION_HOURS = 8;
    static constexpr int GOLDEN_TREASURE_RESET_TO = 55;

    // The element wish

    static constexpr int ELEMENT_WISH_HOURS = 2;
    static constexpr int ELEMENT_WISH_ACTIVATE_PRICE = 1000;
    static constexpr int elementWishMaxChance = 50;
    static constexpr int elementWishMinChance = 50;
    static constexpr int elementWishChanceDecrease = 10;
    static constexpr int elementWishChanceMultiplier = 3;

    // The economy tester may replace these while the game runs, with lists of any length.

    std::vector<int> chancesForNewClubByChestRarity{1, 3, 6, 10, 15, 100};
    std::vector<int> chancesForNewClubRarity{100, 77, 18, 4, 1};
    std::vector<int> chancesForChestSlotRarity{70, 65, 60, 50, 30};
    std::vector<int> rarityUpsByChestRarity{0, 0, 1, 2, 3};
    std::vector<int> clubPartsToLevelUp{0, 20, 30, 40, 50, 60, 70, 80, 90, 100};
};

/// A table's entry for a number or an enumeration's value. Beyond an end of the table it is the entry at that end.
template <class Table, class Index>
typename Table::value_type EntryOf(const Table& table, Index index) {
    if (table.empty()) {
        return {};
    }
    return table[std::clamp(static_cast<int>(index), 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace vantorel
