#pragma once

#include <string>
#include <vector>

#include "engine/render/flat/Sprite.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Image;
class Label;
class ShopItem;
class UILabel;
class UIPowerup;

/// Offers the deal of the day, with its contents and the time that it has left.
class DealPurchaseWindow final : public Window<DealPurchaseWindow> {
public:
    void Describe(Fields& fields) override;

    /// The title and the backgrounds of today's look.
    void UpdateDeal();

private:
    void Start() override;

    Ref<UILabel> label;
    Ref<Label> title;
    Ref<Label> coins;
    Ref<UIPowerup> keys;
    Ref<UIPowerup> jumps;
    Ref<UIPowerup> ghosts;
    Ref<UIPowerup> superAims;
    Ref<ShopItem> card;
    Ref<Image> background;
    Ref<Image> cardBackground;

    /// One a look of the deal.
    std::vector<Sprite> backgrounds;
    std::vector<std::string> titleTranslations;
};

}  // namespace vantorel
