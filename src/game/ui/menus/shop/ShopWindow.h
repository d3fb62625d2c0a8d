#pragma once

#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/render/flat/Sprite.h"
#include "game/data/ShopProduct.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Column;
class Image;
class ScrollView;
class ShopItem;
class UILabel;

/// The shop: a list of tiles, one a product, of which the order it was opened with shows the first.
class ShopWindow final : public Window<ShopWindow> {
public:
    /// Opens the shop in that order, unless it is refused.
    static void Offer(ShopItemOrder order);

    /// The same for a player who lacks nothing in particular.
    static void Browse();

    void Describe(Fields& fields) override;

    void Init(ShopItemOrder order);

    /// A tap beside the list leaves the shop open.
    void OnClick(const PointerEvent& /*event*/) override {}

    bool NeedsOnlineServices() const override { return true; }

    /// The height that the list has left for tiles that are shown at once, in canvas units.
    float GetRemainingSpace() const;

    /// Shows and hides each tile by its product's answer; `initial` brings every tile in again from the top.
    void UpdateContent(bool initial);
    void ShowMore();
    void UpdateCoins();

    ShopItemOrder Order = ShopItemOrder::NoPayment;

    /// Where bought coins fly to.
    Ref<Object> purchaseTarget;

private:
    void Create() override;
    void Start() override;

    void SetUpTiles();
    void UpdateDeal();

    /// In seconds.
    float itemScrollAnimationDelay = 0.08f;
    Ref<UILabel> coinsLabel;
    Ref<UILabel> microOfferLabel;
    Ref<ScrollView> content;
    Ref<CustomButton> showMoreButton;
    Ref<Image> microOfferBackground;
    std::vector<Sprite> microOfferBackgrounds;
    std::vector<std::string> microOfferTranslations;
    Ref<Column> contentGroup;
    std::vector<Ref<ShopItem>> items;
    Sequence itemScrollSequence;
    bool tilesSetUp = false;
};

}  // namespace vantorel
