#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class CanvasGroup;
class CustomButton;
class HintTrigger;
class Image;
class ImageFader;
class Label;
class SequencePlayer;
class UIRewardGroup;

/// One tile of the golden treasure's chain: locked until it reaches the top, then free to take or for sale.
class GoldenTreasureItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Reward& reward, std::function<void()> onClaim);
    void SetParent(Object& parent);
    void Unlock();

    /// Grants the reward and folds the tile away; `onClaim` hears each step of the fold, and true at its end.
    void Claim(std::function<void(bool finished)> onFolded);

    void LoadPrice();

    /// The reward carries a store product.
    bool IsPaid() const { return !reward.productID.empty(); }
    bool IsUnlocked() const { return unlocked; }
    const Reward& GetReward() const { return reward; }

private:
    void Create() override;
    void Start() override;

    void OnTap();
    void OnPurchased(const std::string& productId);
    void FlyLockAway();

    // In seconds.
    float unlockSpeed = 0.5f;
    float claimSpeed = 0.3f;

    Ref<CustomButton> claimButton;
    Ref<Image> lockImage;
    Ref<ImageFader> backgroundFader;
    Ref<ImageFader> innerBackgroundFader;
    Ref<ImageFader> buttonFader;
    Ref<Label> price;
    std::vector<Ref<UIRewardGroup>> rewards;
    Ref<SequencePlayer> anim;
    Ref<HintTrigger> hint;
    Ref<CanvasGroup> group;

    bool unlocked = false;
    bool claimed = false;
    float spacing = 0;
    Reward reward;
    std::function<void()> onClaim;
};

}  // namespace vantorel
