#pragma once

#include <functional>

#include "engine/animation/Sequence.h"
#include "engine/scene/Component.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

class HintTrigger;
class Image;
class ImageFader;
class UIRewardGroup;

/// One step of the gems ladder: its number in a circle, its reward, and whether it is locked, next or claimed.
class GemsMadnessItem final : public Component {
public:
    enum class States { Locked, Next, Claimed };

    void Describe(Fields& fields) override;

    void SetReward(const Reward& reward);
    void SetState(States value);
    States State() const { return state; }

    /// Fades the lock away.
    Tween Unlock();

    /// Grants the reward and turns the step to claimed; `togglePause` runs at its start and when the grant is done.
    Sequence Claim(std::function<void()> togglePause);

    Ref<HintTrigger> hintButton;
    Ref<ImageFader> circleFader;
    Ref<HintTrigger> circleHint;
    Ref<UIRewardGroup> rewards;

private:
    static constexpr int OPEN_LOOK = 0;
    static constexpr int CLAIMED_LOOK = 1;

    /// In seconds.
    float animationSpeed = 0.3f;
    Ref<Image> lockImage;
    Ref<Image> checkmark;
    Reward reward;
    States state = States::Locked;
};

}  // namespace vantorel
