#pragma once

#include <functional>

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Label;
class ProgressBar;
class RewardPreview;
class UILabel;

/// Offers to buy back the gems that a place behind the podium has cost.
class LostGemsWindow final : public Window<LostGemsWindow> {
public:
    void Describe(Fields& fields) override;

    /// `claimed` is called after a purchase, and never if the offer is declined.
    void Init(int lostGems, std::function<void()> claimed);

private:
    void Start() override;

    void UpdateCoins();
    int Price() const;
    void Buy(bool affordable);

    Ref<ProgressBar> progressBar;
    Ref<UILabel> label;
    Ref<Label> gemsText;
    Ref<RewardPreview> nextReward;
    Ref<CustomButton> gainButton;

    int gems = 0;
    std::function<void()> onClaimed;
};

}  // namespace vantorel
