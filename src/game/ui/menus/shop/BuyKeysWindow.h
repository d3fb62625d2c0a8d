#pragma once

#include "engine/core/Event.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class HintTrigger;
class Label;
class UILabel;

/// Offers a pack of keys for coins.
class BuyKeysWindow final : public Window<BuyKeysWindow> {
public:
    /// With the number of keys, once they are added.
    static inline Event<int> OnKeysBought;

    void Describe(Fields& fields) override;

    /// Nothing to set: the pack is always the same.
    void Init() {}

    static constexpr int PRICE = 1800;

private:
    void Start() override;

    void UpdateCoins();
    void Buy(bool affordable);

    Ref<UILabel> label;
    Ref<Label> keys;
    Ref<CustomButton> buyButton;
    Ref<HintTrigger> hint;
    int price = PRICE;
    int keysNumber = 3;
};

}  // namespace vantorel
