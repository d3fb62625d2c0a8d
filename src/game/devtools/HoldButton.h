#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

/// A developer button that acts for as long as it is held: it reports its press and its release.
class HoldButton final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool IsHeld() const { return held; }

    /// True on the press, false on the release.
    Event<bool> Held;

private:
    void SwitchedOff() override;

    bool held = false;
};

}  // namespace vantorel
