/*
 * Turns a pointer's place along the track into a number, and each frame turns the number back into
 * anchors for the fill and handle, so a direct write to the value shows as well.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/HitArea.h"

namespace vantorel {

REGISTER_ELEMENT(Slider);

void Slider::Describe(Fields& fields) {
    fields.Add("value", value);
    fields.Add("minValue", minValue);
    fields.Add("maxValue", maxValue);
    fields.Add("wholeNumbers", wholeNumbers);
    fields.Add("fill", fill);
    fields.Add("handle", handle);
    fields.Add("changed", changed);
}

void Slider::Create() {
    HitArea::Ensure(*object);
}

void Slider::SetValue(float wanted) {
    const float rounded = wholeNumbers ? std::round(wanted) : wanted;
    // Sorting the ends lets a slider run backwards: with minValue 10 and maxValue 0, std::clamp
    // still gets 0 as its low end.
    const float allowed = std::clamp(rounded, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (std::exchange(value, allowed) != allowed) {
        Changed.Raise(value);
        changed.Call();
    }
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!CanvasGroup::AllowsInteraction(*object)) {
        return;
    }
    // The handle's anchors are shares of this same parent, so it lands under the pointer.
    const Object& track = handle ? *handle->Parent() : *object;
    const Rect rect = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, ScreenToLocal(track, screenPoint).x)));
}

void Slider::LateUpdate() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = share;
    }
}

}  // namespace vantorel
