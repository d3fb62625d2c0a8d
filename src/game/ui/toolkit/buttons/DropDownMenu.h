#pragma once

#include "engine/animation/Sequence.h"
#include "engine/core/Event.h"

namespace vantorel {

class Label;

/// A list of buttons that unfolds under the CustomButton on its object, and closes at the next release anywhere.
class DropDownMenu final : public Component {
public:
    void Describe(Fields& fields) override;

    // Both are ignored while the list unfolds.
    void ToggleMenu();
    void ItemPressed(int index);

    Event<int> ItemSelected;
    int SelectedItem = 0;

private:
    void Start() override;
    void SwitchedOn() override;
    void Update() override;

    void Open();
    void Close();

    float animationTime = 0.2f;
    Ref<Object> arrow;

    /// Its children are the items.
    Ref<Object> content;
    Ref<Label> text;

    bool opened = false;
    Sequence unfolding;
};

}  // namespace vantorel
