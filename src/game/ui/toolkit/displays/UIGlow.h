#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace vantorel {

/// Makes its children turn and pulse, each at its own pace.
class UIGlow final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches it on and grows it from nothing.
    void ShowGlow();

private:
    void Create() override;
    void SwitchedOn() override;
    void Update() override;

    Routine Pulse(Ref<Object> part);

    float fadeInDuration = 0.5f;
    bool startDisabled = false;

    Vec3 fullScale{1};

    /// Its own, so that what is on screen never changes the game's draws.
    RandomStream random{0};
};

}  // namespace vantorel
