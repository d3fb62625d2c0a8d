#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantorel {

class CustomToggle;
class TuningSlider;
class WaterController;

/// Changes the course's first water and two switches of the ball and the gems during a round.
class EnvTestingUI2Controller final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void BindWater();
    void BindToggles();
    void ShowWater();

    Ref<TuningSlider> waterDragSlider;

    /// The up force, the speed multiplier, the bounce threshold and the bounce force.
    std::array<Ref<TuningSlider>, 4> waterSliders;
    Ref<CustomToggle> particleToggle;
    Ref<CustomToggle> frictionToggle;

    Ref<WaterController> water;
};

}  // namespace vantorel
