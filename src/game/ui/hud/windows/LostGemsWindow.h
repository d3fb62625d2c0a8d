#pragma once

#include <functional>

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Label;
class ProgressBar;
class UIBooster;
class UIChest;
class UILabel;
class UIPowerup;

/// Offers to buy back the gems that a place behind the podium has cost.
class LostGemsWindow final : public Window<LostGemsWindow> {
public:
    static constexpr int COINS_PER_GEM = 5;

    void Describe(Fields& fields) override;

    /// `claimed` is called after a purchase, and never if the offer is declined.
    void Init(int lostGems, std::function<void()> claimed);

private:
    void Start() override;

    void UpdateCoins();
    void ShowNextReward();
    void Buy(bool affordable);

    Ref<ProgressBar> progressBar;
    Ref<UILabel> label;
    Ref<Label> gemsText;
    Ref<Object> nextCoins;
    Ref<Object> nextKeys;
    Ref<UIPowerup> nextPowerup;
    Ref<UIBooster> nextBooster;
    Ref<UIChest> nextChest;
    Ref<CustomButton> gainButton;

    int gems = 0;
    std::function<void()> onClaimed;
};

}  // namespace vantorel
