#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Handler.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// Picks a number by a press or drag along its width.
class Slider final : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    bool DragsAtOnce() const override { return true; }

    /// Keeps to the range, and reports a change as if the player had made it.
    void SetValue(float wanted);

    Event<float> Changed;
    Handler changed;

    /// Writing it moves the handle and reports nothing.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    /// Optional. The fill reaches from the left of its parent to the value; the handle travels its parent's width.
    Ref<Object> fill;
    Ref<Object> handle;

private:
    void Create() override;
    void LateUpdate() override;

    void MoveTo(Vec2 screenPoint);
};

}  // namespace vantorel
