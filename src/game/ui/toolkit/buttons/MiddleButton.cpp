/*
 * Wraps the CustomButton on its object, which is added if absent, and raises its own OnTap for
 * each of that button's taps. Locking switches the button off and shows the lock in place of the
 * icon.
 */
#include "game/ui/toolkit/buttons/MiddleButton.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"

namespace vantorel {
namespace {

constexpr float FADERS_OWN_SPEED = -1;

}  // namespace

REGISTER_COMPONENT(MiddleButton);

void MiddleButton::Describe(Fields& fields) {
    fields.Require("icon", icon);
    fields.Require("lockIcon", lockIcon);
}

bool MiddleButton::Interactable() const {
    return Button().Interactable();
}

void MiddleButton::SetInteractable(bool value) {
    Button().SetInteractable(value);
}

void MiddleButton::SwitchIcon(int index) {
    // The fader is optional; without one the call does nothing.
    if (auto* fader = object->Get<ImageFader>()) {
        fader->FadeTo(index, FADERS_OWN_SPEED, true);
    }
}

void MiddleButton::ToggleLock(bool active) {
    SetInteractable(!active);
    icon->SetActive(!active && defaultIconVisibility);
    lockIcon->SetActive(active);
}

void MiddleButton::Create() {
    // ToggleLock overwrites the icon's own switch, so the authored visibility is remembered here,
    // and an icon that began hidden stays hidden after unlocking.
    defaultIconVisibility = icon->IsActive();
    Button().OnTap.Subscribe(this, [this] { OnTap.Raise(); });
}

CustomButton& MiddleButton::Button() const {
    return object->GetOrAdd<CustomButton>();
}

}  // namespace vantorel
