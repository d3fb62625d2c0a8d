#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/TextStyle.h"

namespace vantorel {

class Image;
class Label;

/// An on/off switch with a sliding knob, driven by the CustomButton on its object.
class CustomToggle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows a state and raises nothing.
    void Setup(bool value);
    void Toggle();
    bool State() const { return state; }

    /// While this has listeners, a tap raises it and switches nothing.
    Event<> OnTap;
    Event<bool> Switched;

private:
    /// Off, then on.
    template <class T>
    using ByState = std::array<T, 2>;

    void Create() override;

    void Tapped();
    void Redraw();

    float animationSpeed = 0.15f;

    /// The knob and the text stand off the middle, and change sides.
    Ref<Image> inner;
    Ref<Label> text;
    Ref<Image> track;
    ByState<Sprite> innerSprites;
    ByState<Sprite> trackSprites;
    ByState<Color> textColors;
    ByState<TextStyle> textMaterials;

    std::optional<float> knobOffset;
    bool state = false;
    Tween tween;
};

}  // namespace vantorel
