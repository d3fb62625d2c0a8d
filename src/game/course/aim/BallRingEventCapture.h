#pragma once

#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// Hands the finger on the ball's ring to the player's PullController.
class BallRingEventCapture final : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
};

}  // namespace vantorel
