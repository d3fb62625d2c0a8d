#pragma once

#include "engine/scene/Object.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class HintTrigger;
class Image;
class Label;
class UIBooster;
class UIChest;
class UIPowerup;

/// Shows one reward of any kind, and gives it the tooltip that explains it.
class UIRewardGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A pack or a level shows as nothing.
    void SetReward(const Reward::Content& reward, bool showCount = false, Enums::Color color = Enums::Color::Yellow);

    Ref<HintTrigger> hintItems;

private:
    void ShowOnly(Enums::Reward kind);
    void ShowAmount(Label& label, std::string text, bool showCount, int hintId);
    void ShowChest(const Reward::Content& reward);
    void ShowPowerup(const Reward::Content& reward, bool showCount, Enums::Color color);
    void ShowBooster(const Reward::Content& reward);
    void ShowCustomization(const Reward::Content& reward);

    Ref<Object> coins;
    Ref<Object> keys;
    Ref<UIChest> chest;
    Ref<UIPowerup> powerup;
    Ref<UIBooster> booster;
    Ref<Image> customization;
    Ref<Label> coinsText;
    Ref<Label> keysText;

    Enums::Reward rewardType = Enums::Reward::Coins;
};

}  // namespace vantorel
