/*
 * Turns pointer presses and releases into Held events and keeps `held` in step with them.
 */
#include "game/devtools/HoldButton.h"

#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(HoldButton);

void HoldButton::OnPointerDown(const PointerEvent&) {
    held = true;
    Held.Raise(true);
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    held = false;
    Held.Raise(false);
}

void HoldButton::SwitchedOff() {
    // Ends a press that is still open, so that listeners get their release; a button that is not
    // held reports nothing.
    if (held) {
        OnPointerUp({});
    }
}

}  // namespace vantorel
