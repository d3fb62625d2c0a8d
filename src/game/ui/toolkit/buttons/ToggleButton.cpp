/*
 * Changes the look of a selectable button in two steps: Select scales the background down, and
 * when that tween completes, GrowBack scales it up and puts on the sprite and size of the current
 * state. Both steps share one tween handle, so a new selection replaces the step that is running.
 */
#include "game/ui/toolkit/buttons/ToggleButton.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& fields) {
    fields.Add("selected", isSelected);
    fields.Add("background", background);
    fields.Add("defaultSize", defaultSize);
    fields.Add("selectedSize", selectedSize);
    fields.Add("defaultSprite", defaultSprite);
    fields.Add("selectedSprite", selectedSprite);
}

void ToggleButton::Select(bool selected) {
    isSelected = selected;
    // Selecting drops to 0.85 in no time and then grows for 0.25 s; deselecting also takes 0.25 s
    // to shrink.
    outlineTween.Kill();
    outlineTween = TweenScale(&Background().GetObject(), PULSE_SCALE, selected ? 0 : PULSE_SECONDS)
                       .OnComplete(this, &ToggleButton::GrowBack);
}

void ToggleButton::SetLocked(bool value) {
    locked = value;
    Button().TapSound = locked ? Enums::Sounds::ClickLocked : Enums::Sounds::Click;
}

void ToggleButton::Create() {
    // Taps are passed on even while locked, and nothing here changes the selection.
    Button().OnTap.Subscribe(this, [this] { OnTap.Raise(); });
    Select(isSelected);
}

CustomButton& ToggleButton::Button() const {
    return object->GetOrAdd<CustomButton>();
}

Image& ToggleButton::Background() const {
    return background ? *background : object->GetOrAdd<Image>();
}

void ToggleButton::GrowBack() {
    Image& image = Background();
    outlineTween = TweenScale(&image.GetObject(), 1, PULSE_SECONDS);
    if (const Sprite sprite = isSelected ? selectedSprite : defaultSprite) {
        image.sprite = sprite;
    }
    if (const std::optional<Vec2> size = isSelected ? selectedSize : defaultSize) {
        image.GetObject().size = *size;
    }
}

}  // namespace vantorel
