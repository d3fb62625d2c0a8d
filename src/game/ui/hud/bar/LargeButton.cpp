/*
 * Draws a bar button from parts of the scene and passes its taps on through OnTap. The lock object
 * doubles as the state: IsLocked asks whether it is active, and SetBadgeActive refuses badges
 * while it is.
 */
#include "game/ui/hud/bar/LargeButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(LargeButton);

void LargeButton::Describe(Fields& fields) {
    fields.Require("button", button);
    fields.Require("background", background);
    fields.Require("foreground", foreground);
    fields.Require("count", count);
    fields.Require("text", text);
    fields.Require("cross", cross);
    fields.Require("locked", locked);
    fields.Require("freeRibbon", freeRibbon);
    fields.Require("plus", plus);
    fields.Require("foregrounds", foregrounds);
}

void LargeButton::SetIsOn(bool value) {
    // The cross and the veil change together: off shows the cross and moves the veil to the end of
    // its siblings, on puts the veil first.
    cross->SetActive(!value);
    background->SetSiblingIndex(value ? 0 : background->Parent()->ChildCount());
}

void LargeButton::UpdateColor(Colors color) {
    foreground->sprite = foregrounds.at(static_cast<std::size_t>(color));
}

void LargeButton::UpdateText(std::string value) {
    text->text = std::move(value);
}

bool LargeButton::IsLocked() const {
    return locked->IsActive();
}

void LargeButton::ToggleLock(bool active) {
    locked->SetActive(active);
    button->SetInteractable(!active);
    // Unlocking does not restore a badge, so the caller has to set them again.
    if (active) {
        HideBadges();
    }
}

void LargeButton::Create() {
    button->OnTap.Subscribe(this, [this] { OnTap.Raise(); });
}

void LargeButton::SetBadgeActive(Object& badge, bool active) {
    const bool shows = active && !IsLocked();
    // Only a badge that shows clears the others; switching one off leaves the rest as they are.
    if (shows) {
        HideBadges();
    }
    badge.SetActive(shows);
}

void LargeButton::HideBadges() {
    count->SetActive(false);
    plus->SetActive(false);
    freeRibbon->SetActive(false);
}

}  // namespace vantorel
