/*
 * Drives one product tile of the shop, from its layout and price to the goods handed over. Create
 * paints the tile and subscribes to the store, and Setup supplies the product and picks the
 * layout. The price is filled in once both the product and the store are ready, with a loading
 * animation until then. A tap either runs the product's own callback or starts a purchase, and
 * OnPurchased later grants the goods. UpdateVisibility separately shows or hides the tile with
 * tweens.
 */
#include "game/ui/menus/shop/ShopItem.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/BoostNerfManager.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/RewardAnimator.h"
#include "game/ui/toolkit/displays/UIPowerup.h"

namespace vantorel {
namespace {

/// The root canvas is always this wide, in canvas units.
constexpr float CANVAS_WIDTH = 1080;
// The badge for keys comes right after those for the power-ups: with three power-ups at 0 to 2, it
// is number 3. The icon lists must keep this order.
constexpr int KEYS_ICON = Enums::powerupCount;
constexpr std::array LOADING_TEXTS{".", ". .", ". . .", ""};

// The pointer leads into the list itself, so it is valid just as long as the list is unchanged.
template <class T>
const T* EntryOrNull(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// A missing image or an index outside the list leaves the picture as it was.
void Paint(Image* image, const std::vector<Sprite>& sprites, int index) {
    if (const Sprite* sprite = EntryOrNull(sprites, index); image && sprite) {
        image->sprite = *sprite;
    }
}

/// Gives the room that is kept for the ribbon to a layout that stretches with the tile, whose bottom edge stays.
void PullTopEdge(Object& layout) {
    // With equal anchors the layout has a fixed height and does not stretch, so there is no gap to
    // close.
    if (layout.anchorMin.y == layout.anchorMax.y) {
        return;
    }
    // The size is relative to the anchors here. With pivot 0.5, position -20 and size -40, the top
    // offset is -40, and both position and size become 0. The bottom edge, position minus size
    // times pivot, is 0 before and after. A second call finds an offset of 0 and changes nothing.
    const float topOffset = layout.position.y + layout.size.y * (1 - layout.pivot.y);
    layout.position.y -= topOffset * layout.pivot.y;
    layout.size.y -= topOffset;
}

}  // namespace

REGISTER_COMPONENT(ShopItem);

void ShopItem::Describe(Fields& fields) {
    fields.Add("scaleAnimationSpeed", scaleAnimationSpeed);
    fields.Add("loadingTextAnimationSpeed", loadingTextAnimationSpeed);
    fields.Add("outlineColor", outlineColor);
    fields.Add("topBackgroundColor", topBackgroundColor);
    fields.Add("bottomBackgroundColor", bottomBackgroundColor);
    fields.Require("buyButton", buyButton);
    fields.Add("ribbon", ribbon);
    fields.Add("smallContent", smallContent);
    fields.Add("largeContent", largeContent);
    fields.Add("passContent", passContent);
    fields.Require("coinsText", coinsText);
    fields.Add("ticketMinutesText", ticketMinutesText);
    fields.Add("labelText", labelText);
    fields.Add("subtitleText", subtitleText);
    fields.Add("boosterIconsSmall", boosterIconsSmall);
    fields.Add("boosterIconsBig", boosterIconsBig);
    fields.Add("outline", outline);
    fields.Add("backgroundTop", backgroundTop);
    fields.Add("backgroundBottom", backgroundBottom);
    fields.Add("buyButtonOutline", buyButtonOutline);
    fields.Add("avatar", avatar);
    fields.Add("outlines", outlines);
    fields.Add("backgroundsTop", backgroundsTop);
    fields.Add("backgroundsBottom", backgroundsBottom);
    fields.Add("buttonOutlines", buttonOutlines);
    fields.Add("plusFontMaterials", plusFontMaterials);
    fields.Add("coinSource", coinSource);
}

// The colours are the tile's settings, so they are chosen once, as it is made.
void ShopItem::Create() {
    Paint(outline, outlines, outlineColor);
    Paint(backgroundTop, backgroundsTop, topBackgroundColor);
    Paint(backgroundBottom, backgroundsBottom, bottomBackgroundColor);
    Paint(buyButtonOutline, buttonOutlines, bottomBackgroundColor);
    buyButton->OnTap.Subscribe(this, &ShopItem::OnButtonTap);
    // Setup may have run first and found the price, which the animation would then overwrite.
    if (!priceLoaded) {
        AnimateLoadingText();
    }
    // Here rather than at the start, which a tile that is never shown would not reach.
    IAPManager::I->OnReady.Subscribe(this, &ShopItem::LoadPrice);
    IAPManager::I->OnPurchased.Subscribe(this, &ShopItem::OnPurchased);
    if (subtitleText) {
        // The same number is a sprite index and an Enums::Color, so the sprite lists have to
        // follow the order of that enum.
        subtitleText->style = Helper::I->GetFontMaterial(static_cast<Enums::Color>(bottomBackgroundColor));
    }
    const auto tint = static_cast<Enums::Color>(topBackgroundColor);
    for (const auto* icons : {&boosterIconsSmall, &boosterIconsBig}) {
        for (UIPowerup* icon : *icons) {
            icon->SetColor(tint);
        }
    }
}

// Keeps a pointer to the product, which must therefore outlive the tile or its next Setup. With
// `beforePurchase` a tap runs the product's callback instead of buying, and with `preview` the
// ribbon stays hidden. `purchased` is called after the goods are granted.
void ShopItem::Setup(const ShopProduct& product, std::function<void()> purchased, bool beforePurchase, bool preview) {
    productData = &product;
    onPurchased = std::move(purchased);
    triggerBeforePurchase = beforePurchase;
    coinsText->text = Helper::FormatNumber(product.coins);
    LoadPrice();
    if (smallContent && largeContent) {
        // No ribbon will be shown in these cases, so the layouts take over its room.
        if (product.label.empty() || preview) {
            PullTopEdge(*smallContent);
            PullTopEdge(*largeContent);
        }
        // Coins tell goods from a pass, and keys pick the size: 500 coins with 2 keys use the
        // large layout, 500 coins alone the small one, and a product with 0 coins the pass.
        if (product.coins > 0) {
            const bool withKeys = product.keys > 0;
            ShowGoods(withKeys ? *largeContent : *smallContent, withKeys ? boosterIconsBig : boosterIconsSmall,
                      withKeys);
        } else {
            ShowPass();
        }
    } else if (smallContent || largeContent) {
        Log::Error("The shop tile {} needs both a small and a large layout", object->Path());
    }
    if (labelText && !product.label.empty()) {
        Helper::Translate(labelText, product.label);
    }
    SetSubtitle(product.subtitle);
    if (ribbon) {
        ribbon->SetActive(!product.label.empty() && !preview);
    }
}

void ShopItem::ShowGoods(Object& layout, const std::vector<Ref<UIPowerup>>& icons, bool withKeys) {
    for (Object* other : {smallContent.Get(), largeContent.Get(), passContent.Get()}) {
        if (other) {
            other->SetActive(other == &layout);
        }
    }
    const ShopProduct& product = *productData;
    // Inactive children are searched too, and the label found is taken for the plus sign, so a
    // label placed ahead of it in the layout would get the style instead.
    if (auto* plus = layout.GetInChildren<Label>(Search::IncludeInactive);
        plus && EntryOrNull(plusFontMaterials, topBackgroundColor)) {
        plus->style = plusFontMaterials[topBackgroundColor];
    }
    for (int index = 0; index < std::ssize(icons); ++index) {
        // With three power-ups, badges 0 to 2 show their counts and badge 3 the keys. Further
        // badges, or power-up badges of a product without power-ups, get 0 and are hidden.
        const int count = index == KEYS_ICON                      ? product.keys
                          : product.powerups && index < KEYS_ICON ? product.powerups->at(index)
                                                                  : 0;
        // A pack of coins alone shows no empty badges.
        icons[index]->GetObject().SetActive(count > 0);
        icons[index]->SetCount(count);
    }
    if (withKeys && std::ssize(icons) <= KEYS_ICON) {
        Log::Error("The shop tile {} has no badge for its keys", object->Path());
    }
    if (ticketMinutesText) {
        ticketMinutesText->text = FormatMinutes(product.ticketMinutes);
        // The parent is switched, so whatever surrounds the number disappears with it when there
        // are no minutes.
        ticketMinutesText->GetObject().Parent()->SetActive(product.ticketMinutes > 0);
    }
}

void ShopItem::ShowPass() {
    for (Object* layout : {smallContent.Get(), largeContent.Get(), passContent.Get()}) {
        if (layout) {
            layout->SetActive(layout == passContent.Get());
        }
    }
    // Checked after the loop, so a tile without this layout shows neither of the other two.
    if (!passContent) {
        Log::Error("The shop tile {} has no layout for the pass", object->Path());
        return;
    }
    if (ticketMinutesText) {
        ticketMinutesText->text = Helper::FormatNumber(productData->tickets);
    }
    auto showAvatar = [this] {
        if (!avatar) {
            return;
        }
        const Avatar* selected = TemporaryStorage::I->GetSelectedAvatar();
        avatar->sprite = selected ? Atlas::I->Find(selected->sprite) : Sprite();
        // Without a selected avatar or its sprite, the image is turned off instead of being drawn
        // empty.
        avatar->SetEnabled(static_cast<bool>(avatar->sprite));
    };
    showAvatar();
    TemporaryStorage::I->AvatarChanged.Subscribe(this, showAvatar);
    for (CustomButton* button : passContent->GetAllInChildren<CustomButton>(Search::IncludeInactive)) {
        // Create has already bound buyButton, and binding it again would handle one tap twice.
        if (button != buyButton.Get()) {
            button->OnTap.Subscribe(this, &ShopItem::OnButtonTap);
        }
    }
}

std::string ShopItem::FormatMinutes(int minutes) {
    constexpr int MINUTES_PER_HOUR = 60;
    // Hours are whole: 45 gives "45m", 60 gives "1h" and 150 gives "2h".
    return minutes < MINUTES_PER_HOUR ? fmt::format("{}m", minutes) : fmt::format("{}h", minutes / MINUTES_PER_HOUR);
}

void ShopItem::SetSubtitle(std::string_view textId) {
    if (subtitleText && !textId.empty()) {
        Helper::Translate(subtitleText, textId);
    }
}

void ShopItem::AnimateLoadingText() {
    loadingTextSequence = Sequence(this).Unscaled().Loops(FOREVER);
    for (const char* text : LOADING_TEXTS) {
        // The setting is the wait after each text, so a larger value makes the animation slower.
        // One round takes four waits.
        loadingTextSequence.Call([this, text] { buyButton->SetContentText(text); }).Wait(loadingTextAnimationSpeed);
    }
}

void ShopItem::StopLoadingText() {
    loadingTextSequence.Kill();
}

// Called from Setup and again when the store is ready, since either may come first. The call that
// finds both in place sets the price, and later ones return at once.
void ShopItem::LoadPrice() {
    if (!productData || priceLoaded || !IAPManager::I || !IAPManager::I->IsInitialized() ||
        IsBlank(productData->productID)) {
        return;
    }
    priceLoaded = true;
    // The animation has to end first, or its next step would replace the price.
    StopLoadingText();
    buyButton->SetContentText(IAPManager::I->GetPrice(productData->productID));
}

void ShopItem::OnButtonTap() {
    if (!productData) {
        return;
    }
    // In this mode the tile does not contact the store itself, even if the product has no
    // callback.
    if (triggerBeforePurchase) {
        if (productData->beforePurchase) {
            productData->beforePurchase();
        }
        return;
    }
    if (!IsBlank(productData->productID) && IAPManager::I->IsInitialized()) {
        IAPManager::I->Purchase(productData->productID);
    }
}

void ShopItem::OnPurchased(IAPManager::Products /*product*/, const std::string& productId) {
    // The event reports purchases of other products too, so the tile reacts just to its own ID.
    if (!productData || IsBlank(productId) || productId != productData->productID) {
        return;
    }
    const ShopProduct& product = *productData;
    TemporaryStorage& player = *TemporaryStorage::I;
    player.Keys += product.keys;
    if (product.coins > 0) {
        // Paid for is owned: the coins are saved now, and their flight only shows them arriving.
        player.Coins += product.coins;
        Delay(0, [this, coins = product.coins] { FlyCoins(coins); });
    }
    if (product.powerups) {
        for (int index = 0; index < Enums::powerupCount; ++index) {
            player.AddPowerup(static_cast<Enums::Powerup>(index), product.powerups->at(index));
        }
    }
    BoostNerfManager::I->MadePurchase();
    // Both callbacks run after the coins, keys and power-ups are added, so they see the new
    // totals. The tile's own comes last and may close the window around it, as the deal's does.
    if (product.afterPurchase) {
        product.afterPurchase();
    }
    if (onPurchased) {
        onPurchased();
    }
}

void ShopItem::FlyCoins(int coins) {
    const ShopWindow* shop = ShopWindow::I;
    // Leaving here skips just the animation, because the coins were added before.
    if (!coinSource || !RewardAnimator::I || !shop || !shop->IsOpened || !shop->purchaseTarget) {
        return;
    }
    RewardAnimator::I->Animate(*coinSource, *shop->purchaseTarget, coins);
}

float ShopItem::Height() const {
    return object->RectSize().y;
}

// `onUpdate` runs while the tile's scale changes, so the caller can follow it. `onVisible` is
// called just for a tile that is to be shown: with the appearance if one starts now, or with an
// empty sequence if the tile is already there.
void ShopItem::UpdateVisibility(bool initial, bool isExpanded, const std::function<void()>& onUpdate,
                                const std::function<void(Sequence)>& onVisible) {
    if (!productData) {
        return;
    }
    // Starting from hidden makes a shown tile play its whole appearance, and lets a hidden one go
    // without shrinking.
    if (initial) {
        appearance.Kill();
        disappearance.Kill();
        object->SetActive(false);
    }
    // The product decides from the tile's height, and getVisibility is called unchecked, so it
    // must be set. An expandable tile counts as shown just while the list is expanded.
    const auto answer = productData->getVisibility(Height());
    const bool shown =
        answer == ShopProduct::Visibility::Visible || (answer == ShopProduct::Visibility::Expandable && isExpanded);
    if (!shown) {
        // A repeated call while the tile shrinks must not start the tween afresh.
        if (object->IsActive() && !disappearance.IsActive()) {
            appearance.Kill();
            disappearance = TweenScale(object, 0, scaleAnimationSpeed)
                                .Unscaled()
                                .Ease(Ease::Linear)
                                .OnUpdate(this, onUpdate)
                                .OnComplete(this, [this] { object->SetActive(false); });
        }
        return;
    }
    // This also covers a tile that is still appearing, whose animation goes on undisturbed.
    if (object->IsActive() && !disappearance.IsActive()) {
        onVisible({});
        return;
    }
    // A tile caught while shrinking turns back here. Both tweens drive the scale, so the old one
    // has to stop first.
    disappearance.Kill();
    object->SetActive(false);
    appearance =
        Sequence(this)
            .Unscaled()
            .Call([this] {
                object->SetActive(true);
                object->scale = Vec3(0);
                if (outline) {
                    outline->GetObject().SetActive(false);
                    // Half the canvas plus half the tile puts the outline beyond the right edge
                    // for a centred tile: 540 + 200 = 740 for a width of 400. It slides back to 0
                    // once the tile has grown.
                    outline->GetObject().position.x = CANVAS_WIDTH / 2 + object->RectSize().x / 2;
                }
            })
            .Append(TweenScale(object, 1, scaleAnimationSpeed).Ease(Ease::OutBack).OnUpdate(this, onUpdate))
            .Call([this] {
                if (outline) {
                    outline->GetObject().SetActive(true);
                }
            })
            .Append(outline ? TweenMoveX(&outline->GetObject(), 0, scaleAnimationSpeed).Ease(Ease::OutBack) : Tween());
    onVisible(appearance);
}

}  // namespace vantorel
