#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Label;
class Slider;

/// A slider of a tuning panel, with its number beside it.
class TuningSlider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Raises nothing, and widens the range to hold the value.
    void Show(float value);
    float Value() const;

    /// Only when a developer moves it.
    Event<float> Changed;

private:
    void Create() override;

    Ref<Slider> slider;
    Ref<Label> valueText;

    /// Negative for as many as the number needs.
    int decimals = -1;
};

}  // namespace vantorel
