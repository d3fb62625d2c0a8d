#pragma once

#include "engine/scene/Component.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class UIBooster;
class UIChest;
class UIPowerup;

/// The picture of the reward at the end of a bar. Items, packs and courses have none.
class RewardPreview final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const Reward::Content& content);

private:
    Ref<Object> nextCoins;
    Ref<Object> nextKeys;
    Ref<UIPowerup> nextPowerup;
    Ref<UIBooster> nextBooster;
    Ref<UIChest> nextChest;
};

}  // namespace vantorel
