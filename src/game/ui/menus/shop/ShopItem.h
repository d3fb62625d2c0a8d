#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/TextStyle.h"
#include "game/data/ShopProduct.h"
#include "game/startup/IAPManager.h"

namespace vantorel {

class CustomButton;
class Image;
class Label;
class UIPowerup;

/// One tile of the shop: what a product holds, its price and its buy button, which grants the product once the store
/// reports it bought.
class ShopItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `preview` leaves out the ribbon, as in the deal's own window.
    void Setup(const ShopProduct& product, std::function<void()> purchased, bool beforePurchase, bool preview);

    /// Shows or hides the tile by its product's answer. `onVisible` gets the appearance, or an empty sequence when the
    /// tile was already there; a hidden tile never calls it.
    void UpdateVisibility(bool initial, bool isExpanded, const std::function<void()>& onUpdate,
                          const std::function<void(Sequence)>& onVisible);

    void SetSubtitle(std::string_view textId);
    void LoadPrice();
    void OnButtonTap();
    void OnPurchased(IAPManager::Products product, const std::string& productId);

    /// The tile's own height, in canvas units.
    float Height() const;

    Ref<Label> subtitleText;
    Ref<CustomButton> buyButton;

private:
    void Create() override;

    void ShowGoods(Object& layout, const std::vector<Ref<UIPowerup>>& icons, bool withKeys);
    void ShowPass();
    void AnimateLoadingText();
    void StopLoadingText();
    void FlyCoins(int coins);
    static std::string FormatMinutes(int minutes);

    // In seconds.
    float scaleAnimationSpeed = 0.3f;
    float loadingTextAnimationSpeed = 0.3f;

    // Indexes into the lists of pictures and text styles.
    int outlineColor = 0;
    int topBackgroundColor = 0;
    int bottomBackgroundColor = 0;

    Ref<Object> ribbon;
    Ref<Object> smallContent;
    Ref<Object> largeContent;
    Ref<Object> passContent;
    Ref<Label> coinsText;
    Ref<Label> ticketMinutesText;
    Ref<Label> labelText;
    std::vector<Ref<UIPowerup>> boosterIconsSmall;

    /// The power-ups, then the keys.
    std::vector<Ref<UIPowerup>> boosterIconsBig;
    Ref<Image> outline;
    Ref<Image> backgroundTop;
    Ref<Image> backgroundBottom;
    Ref<Image> buyButtonOutline;
    Ref<Image> avatar;
    std::vector<Sprite> outlines;
    std::vector<Sprite> backgroundsTop;
    std::vector<Sprite> backgroundsBottom;
    std::vector<Sprite> buttonOutlines;
    std::vector<TextStyle> plusFontMaterials;
    Ref<Image> coinSource;

    bool triggerBeforePurchase = false;
    bool priceLoaded = false;
    Sequence loadingTextSequence;
    Sequence appearance;
    Tween disappearance;
    const ShopProduct* productData = nullptr;
    std::function<void()> onPurchased;
};

}  // namespace vantorel
