/*
 * Keeps the toggle buttons below its object in a list and moves one selection among them. Init
 * fills the list, and both forms of Toggle end in the indexed one, which deselects, reports and
 * selects in that order.
 */
#include "game/ui/toolkit/buttons/ToggleGroup.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "game/ui/toolkit/buttons/ToggleButton.h"

namespace vantorel {

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("doNotToggleOnButtonTap", doNotToggleOnButtonTap);
}

void ToggleGroup::Init(int index) {
    for (ToggleButton* button : buttons) {
        if (button) {
            // Init can run again: without this, a button that stays would call Toggle twice for
            // each tap.
            button->OnTap.Unsubscribe(this);
        }
    }
    buttons.clear();
    for (ToggleButton* button : object->GetAllInChildren<ToggleButton>()) {
        if (!doNotToggleOnButtonTap) {
            button->OnTap.Subscribe(this, [this, button] { Toggle(*button); });
        }
        // The button is not in the list yet, so the list's size is the index it is about to get.
        if (button->IsSelected() && std::ssize(buttons) != index) {
            button->Select(false);
        }
        buttons.emplace_back(button);
    }
    // Otherwise picking the same index again would count as no change and return early.
    selectedIndex = NONE;
    Toggle(index, true);
}

void ToggleGroup::Toggle(int index, bool silent) {
    const int next = ButtonAt(index) ? index : NONE;
    const int previous = std::exchange(selectedIndex, next);
    if (next == previous) {
        return;
    }
    if (ToggleButton* button = ButtonAt(previous)) {
        button->Select(false);
    }
    if (!silent) {
        OnChange.Raise(previous, next);
    }
    if (ToggleButton* button = ButtonAt(selectedIndex)) {
        button->Select(true);
    }
}

void ToggleGroup::Toggle(const ToggleButton& button, bool silent) {
    const auto member = std::ranges::find(buttons, &button, &Ref<ToggleButton>::Get);
    // A button that is not found gives the list's size, which ButtonAt turns down, so the
    // selection becomes NONE.
    Toggle(static_cast<int>(member - buttons.begin()), silent);
}

ToggleButton* ToggleGroup::ButtonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index].Get() : nullptr;
}

}  // namespace vantorel
