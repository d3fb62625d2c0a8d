/*
 * Couples a slider with a label that shows its value. Moves of the inner slider refresh the label
 * first and are then passed on through Changed.
 */
#include "game/devtools/TuningSlider.h"

#include <fmt/format.h>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

namespace vantorel {

REGISTER_COMPONENT(TuningSlider);

void TuningSlider::Describe(Fields& fields) {
    fields.Require("slider", slider);
    fields.Require("valueText", valueText);
    fields.Add("decimals", decimals);
}

void TuningSlider::Show(float value) {
    // The range widens to take in the value and is not narrowed again: showing 15 on a slider from
    // 0 to 10 makes it 0 to 15.
    slider->minValue = std::min(slider->minValue, value);
    slider->maxValue = std::max(slider->maxValue, value);
    slider->value = value;
    // Negative `decimals` picks the short form: 0.5 shows as "0.5", but as "0.50" with two
    // decimals.
    valueText->text = decimals < 0 ? fmt::format("{:g}", value) : fmt::format("{:.{}f}", value, decimals);
}

float TuningSlider::Value() const {
    return slider->value;
}

void TuningSlider::Create() {
    // Gives the label its text before the slider is first moved.
    Show(Value());
    slider->Changed.Subscribe(this, [this](float value) {
        Show(value);
        Changed.Raise(value);
    });
}

}  // namespace vantorel
