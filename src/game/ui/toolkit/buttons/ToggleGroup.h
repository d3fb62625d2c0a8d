#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class ToggleButton;

/// Keeps one of the toggle buttons below it selected.
class ToggleGroup final : public Component {
public:
    static constexpr int NONE = -1;

    void Describe(Fields& fields) override;

    /// Collects the buttons that are switched on, and selects one silently.
    void Init(int index);

    /// What is not a member clears the selection.
    void Toggle(int index, bool silent = false);
    void Toggle(const ToggleButton& button, bool silent = false);

    int SelectedIndex() const { return selectedIndex; }

    /// With the previous index and the new one.
    Event<int, int> OnChange;

    /// Leaves the choosing to the owner.
    bool doNotToggleOnButtonTap = false;

private:
    ToggleButton* ButtonAt(int index) const;

    std::vector<Ref<ToggleButton>> buttons;
    int selectedIndex = NONE;
};

}  // namespace vantorel
