#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class TuningSlider;

/// Changes how surfaces, springs, boosts, rivers and geysers act on the ball during a round.
class EnvTestingUIController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void BindBall();
    void BindCourse();
    void ShowCourse();

    Ref<TuningSlider> sandDragSlider;
    Ref<TuningSlider> sandPenaltySlider;
    Ref<TuningSlider> iceDragSlider;
    Ref<TuningSlider> chemicalDragSlider;
    Ref<TuningSlider> chemicalPenaltySlider;
    Ref<TuningSlider> jumpForceSlider;
    Ref<TuningSlider> speedBoostForceSlider;
    Ref<TuningSlider> riverForceSlider;
    Ref<TuningSlider> geyserUpForceSlider;
    Ref<TuningSlider> geyserFwdForceSlider;
};

}  // namespace vantorel
