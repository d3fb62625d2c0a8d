/*
 * Pairs the tiles of a scrolling list by index with the stored products and sizes the list to the
 * tiles on show. Offer opens the window and hands over to Init, which sets the order and runs a
 * full UpdateContent pass from the top. Purchases and the show-more button later run the same pass
 * without that fresh start. Coins, the current deal and the special-offer flag come from
 * TemporaryStorage, while the show-more button's active state doubles as the record of whether the
 * list is expanded.
 */
#include "game/ui/menus/shop/ShopWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/shop/ShopItem.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr int TOP = 1;

}  // namespace

REGISTER_COMPONENT(ShopWindow);

void ShopWindow::Offer(ShopItemOrder order) {
    if (auto* shop = SharedWindowManager::Open<ShopWindow>()) {
        shop->Init(order);
    }
}

void ShopWindow::Browse() {
    Offer(TemporaryStorage::I->PurchaseMade ? ShopItemOrder::Payment : ShopItemOrder::NoPayment);
}

void ShopWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("itemScrollAnimationDelay", itemScrollAnimationDelay);
    fields.Require("coinsLabel", coinsLabel);
    fields.Add("microOfferLabel", microOfferLabel);
    fields.Require("content", content);
    fields.Require("showMoreButton", showMoreButton);
    fields.Add("microOfferBackground", microOfferBackground);
    fields.Add("microOfferBackgrounds", microOfferBackgrounds);
    fields.Add("microOfferTranslations", microOfferTranslations);
    fields.Require("purchaseTarget", purchaseTarget);
}

void ShopWindow::Create() {
    Window::Create();
    contentGroup = content->ContentObject().Get<Column>();
    if (!contentGroup) {
        Log::Error("The shop's list {} has no column", content->ContentObject().Path());
    }
    // Inactive tiles are collected too, because SetUpTiles matches tiles to products by position
    // and a skipped one would shift those after it.
    for (ShopItem* item : content->ContentObject().GetAllInChildren<ShopItem>(Search::IncludeInactive)) {
        items.emplace_back(item);
    }
    showMoreButton->OnTap.Subscribe(this, &ShopWindow::ShowMore);
}

void ShopWindow::Start() {
    Window::Start();
    CloseOnRequest();
    TemporaryStorage& player = *TemporaryStorage::I;
    player.CoinsChanged.Subscribe(this, &ShopWindow::UpdateCoins);
    // A shop that is not on screen ignores these events; the pass that Init runs at the next
    // opening catches up.
    auto refresh = [this](bool) {
        if (object->IsActiveInHierarchy()) {
            UpdateContent(false);
        }
    };
    player.OnPassPurchased.Subscribe(this, refresh);
    player.OnMicroOfferPurchased.Subscribe(this, refresh);
    player.DealCountdownChanged.Subscribe(this, [this](TimeSpan left) {
        if (microOfferLabel) {
            microOfferLabel->SetRemainingTime(left);
        }
    });
    player.DealChanged.Subscribe(this, [this](int) { UpdateDeal(); });
    SetUpTiles();
}

// The shop is set up by whichever comes first, its start or the Init that follows its first opening.
void ShopWindow::SetUpTiles() {
    if (std::exchange(tilesSetUp, true)) {
        return;
    }
    const std::vector<ShopProduct>& products = TemporaryStorage::I->shopProducts;
    if (items.size() != products.size()) {
        Log::Error("The shop has {} tiles for {} products", items.size(), products.size());
    }
    // The shorter list sets the range, so after a mismatch the surplus tiles get no product, or
    // the surplus products no tile.
    for (std::size_t index = 0; index < std::min(items.size(), products.size()); ++index) {
        const ShopProduct& product = products[index];
        items[index]->Setup(
            product, [this] { UpdateContent(false); }, static_cast<bool>(product.beforePurchase), false);
    }
    // DealChanged reports later changes, so the deal that is already running has to be applied
    // here.
    UpdateDeal();
}

void ShopWindow::UpdateDeal() {
    const int deal = TemporaryStorage::I->CurrentDeal;
    // The deal number indexes both lists; a number past the end of one leaves that picture or
    // subtitle as it was.
    if (microOfferBackground && deal < std::ssize(microOfferBackgrounds)) {
        microOfferBackground->sprite = microOfferBackgrounds[deal];
    }
    if (!items.empty() && deal < std::ssize(microOfferTranslations)) {
        items.front()->SetSubtitle(microOfferTranslations[deal]);
    }
}

void ShopWindow::Init(ShopItemOrder order) {
    TemporaryStorage& player = *TemporaryStorage::I;
    // The flag is raised before the button is set below, so a player who has just reached the rank
    // sees the button at this very opening.
    if (!player.ShowSpecialOffers() && player.GetTrophyRoadRank(false) >= TemporaryStorage::UNLOCK_OFFERS_RANK) {
        player.SetShowSpecialOffers(true);
    }
    // Without special offers the button stays hidden, which UpdateContent reads as an expanded
    // list.
    showMoreButton->GetObject().SetActive(player.ShowSpecialOffers());
    Order = order;
    SetUpTiles();
    UpdateCoins();
    UpdateContent(true);
    // Leftover scrolling is stopped before the list goes back to the top, or it would carry the
    // list away again.
    content->StopMovement();
    content->ContentObject().position.y = 0;
}

// For example, a viewport of 1600, a list of 1000 and a button at y 100 leave 400. The result is
// negative once the list outgrows the viewport.
float ShopWindow::GetRemainingSpace() const {
    return content->Viewport().RectSize().y - content->ContentObject().RectSize().y -
           2 * showMoreButton->GetObject().position.y;
}

void ShopWindow::UpdateContent(bool initial) {
    Object& list = content->ContentObject();
    float height = contentGroup ? contentGroup->padding[TOP] : 0;
    const float spacing = contentGroup ? contentGroup->spacing : 0;
    float delay = 0;
    // An earlier pass may still be animating, so it is brought to its end before its sequence is
    // replaced.
    itemScrollSequence.Complete();
    itemScrollSequence = Sequence(this).Unscaled();
    list.size.y = height;
    const bool isExpanded = !showMoreButton->GetObject().IsActive();
    for (ShopItem* item : items) {
        // The second callback refers to local variables, so it may not outlive this call. With a
        // top padding of 20, a spacing of 10 and two shown tiles of 100, the height goes 20, 130,
        // 240. Tiles that were already there add height but no delay, so at 0.08 seconds the new
        // ones start at 0, 0.08, 0.16.
        item->UpdateVisibility(
            initial, isExpanded, [] {},
            [&](const Sequence& appearance) {
                height += item->Height() + spacing;
                list.size.y = height;
                if (appearance.IsActive()) {
                    itemScrollSequence.Insert(delay, appearance);
                    delay += itemScrollAnimationDelay;
                }
            });
    }
}

void ShopWindow::ShowMore() {
    // Hiding the button is what marks the list as expanded, so it has to come before the update.
    showMoreButton->GetObject().SetActive(false);
    UpdateContent(false);
}

void ShopWindow::UpdateCoins() {
    coinsLabel->UpdateValue(TemporaryStorage::I->Coins);
}

}  // namespace vantorel
