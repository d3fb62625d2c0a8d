#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/data/Enums.h"

namespace vantorel {

/// Why the shop was opened, which decides the products it shows first.
enum class ShopItemOrder { Payment, NoPayment, NoCoins, NoKeys };

/// One tile of the shop: what it sells and what happens around its purchase.
struct ShopProduct {
    enum class Visibility { Visible, Expandable, Hidden };

    std::string productID;
    int coins = 0;
    int keys = 0;
    int ticketMinutes = 0;
    int tickets = 0;
    std::optional<std::array<int, Enums::powerupCount>> powerups;

    /// Text ids; empty for none.
    std::string label;
    std::string subtitle;

    /// Takes the tile's height.
    std::function<Visibility(float)> getVisibility = [](float) { return Visibility::Expandable; };

    /// When set, a tap runs this instead of starting a purchase.
    std::function<void()> beforePurchase;
    std::function<void()> afterPurchase;
};

}  // namespace vantorel
