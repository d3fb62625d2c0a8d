/*
 * Fills the window from the deal's product and keeps it in step with the player's state. Start
 * hands the product to the card, which handles price and purchase, and copies the amounts into the
 * badges once. After that the countdown and the deal's look follow events from TemporaryStorage.
 */
#include "game/ui/menus/shop/DealPurchaseWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/shop/ShopItem.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {

REGISTER_COMPONENT(DealPurchaseWindow);

void DealPurchaseWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("label", label);
    fields.Require("title", title);
    fields.Require("coins", coins);
    fields.Require("keys", keys);
    fields.Require("jumps", jumps);
    fields.Require("ghosts", ghosts);
    fields.Require("superAims", superAims);
    fields.Require("card", card);
    fields.Add("background", background);
    fields.Add("cardBackground", cardBackground);
    fields.Add("backgrounds", backgrounds);
    fields.Add("titleTranslations", titleTranslations);
}

void DealPurchaseWindow::Start() {
    Window::Start();
    TemporaryStorage& player = *TemporaryStorage::I;
    const ShopProduct& product = player.shopProducts.at(TemporaryStorage::DEAL_PRODUCT);
    // A completed purchase closes the window. The flags let a tap buy directly, and hide the
    // card's ribbon.
    card->Setup(
        product, [this] { SetActive(false); }, false, true);
    coins->text = Helper::FormatNumber(product.coins);
    // A product without power-ups counts as three zeros, so the indexing below stays valid.
    const std::array<int, Enums::powerupCount> powerups = product.powerups.value_or(std::array{0, 0, 0});
    const std::array<std::pair<UIPowerup*, int>, 4> badges{
        {{keys, product.keys}, {jumps, powerups[0]}, {ghosts, powerups[1]}, {superAims, powerups[2]}}};
    for (const auto& [badge, count] : badges) {
        badge->SetColor(Enums::Color::Grey);
        badge->SetCount(count);
    }
    CloseOnRequest();
    player.DealCountdownChanged.Subscribe(this, [this](TimeSpan left) { label->SetRemainingTime(left); });
    player.DealChanged.Subscribe(this, [this](int) { UpdateDeal(); });
    UpdateDeal();
}

void DealPurchaseWindow::UpdateDeal() {
    const int deal = TemporaryStorage::I->CurrentDeal;
    // Titles and backgrounds are checked separately, as their lengths may differ: with 3 titles
    // and 2 backgrounds, deal 2 changes the title and keeps the earlier pictures.
    if (deal >= 0 && deal < std::ssize(titleTranslations)) {
        Helper::Translate(title, titleTranslations[deal]);
    }
    if (deal < 0 || deal >= std::ssize(backgrounds)) {
        return;
    }
    for (Image* image : {background.Get(), cardBackground.Get()}) {
        if (image) {
            image->sprite = backgrounds[deal];
        }
    }
}

}  // namespace vantorel
