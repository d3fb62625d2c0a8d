#pragma once

#include "game/data/ShopProduct.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Lists what can be bought.
class ShopWindow final : public Window<ShopWindow> {
public:
    /// Opens the shop in that order, unless it is refused.
    static void Offer(ShopItemOrder order);

    /// The same for a player who lacks nothing in particular.
    static void Browse();

    void Init(ShopItemOrder order) { Order = order; }

    bool NeedsOnlineServices() const override { return true; }

    ShopItemOrder Order = ShopItemOrder::NoPayment;
};

}  // namespace vantorel
