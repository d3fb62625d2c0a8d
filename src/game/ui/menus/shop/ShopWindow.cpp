#include "game/ui/menus/shop/ShopWindow.h"

#include "engine/scene/ComponentType.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {

REGISTER_COMPONENT(ShopWindow);

void ShopWindow::Offer(ShopItemOrder order) {
    if (auto* shop = SharedWindowManager::Open<ShopWindow>()) {
        shop->Init(order);
    }
}

void ShopWindow::Browse() {
    Offer(TemporaryStorage::I->PurchaseMade ? ShopItemOrder::Payment : ShopItemOrder::NoPayment);
}

}  // namespace vantorel
