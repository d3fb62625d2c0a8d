/*
 * Unfolds a list of buttons by animating its height, and folds it without animation. Start ties
 * the button's tap to Open and the items' taps to ItemPressed, while Update closes the list at a
 * pointer release. Releases are ignored during the unfolding, so the one that opened the list
 * doesn't close it again.
 */
#include "game/ui/toolkit/buttons/DropDownMenu.h"

#include "engine/platform/Input.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

constexpr float OPEN_ARROW_DEGREES = 180;

}  // namespace

REGISTER_COMPONENT(DropDownMenu);

void DropDownMenu::Describe(Fields& fields) {
    fields.Add("animationTime", animationTime);
    fields.Require("arrow", arrow);
    fields.Require("content", content);
    fields.Require("text", text);
}

void DropDownMenu::Start() {
    const auto tapOf = [](const Object& button) -> Event<>& {
        return Ref<CustomButton>(button.Get<CustomButton>())->OnTap;
    };
    tapOf(*object).Subscribe(this, &DropDownMenu::Open);
    for (int index = 0; index < content->ChildCount(); ++index) {
        // The index is copied into each listener. Items added after Start get none.
        tapOf(content->Child(index)).Subscribe(this, [this, index] { ItemPressed(index); });
    }
}

void DropDownMenu::SwitchedOn() {
    Close();
}

void DropDownMenu::Update() {
    if (opened && Input::I->WasPointerReleased()) {
        ToggleMenu();
    }
}

void DropDownMenu::ToggleMenu() {
    if (!opened) {
        Open();
    } else if (!unfolding.IsActive()) {
        Close();
    }
}

void DropDownMenu::ItemPressed(int index) {
    if (unfolding.IsActive()) {
        return;
    }
    text->text = Ref<Label>(content->Child(index).GetInChildren<Label>())->text;
    SelectedItem = index;
    ItemSelected.Raise(index);
}

void DropDownMenu::Open() {
    if (std::exchange(opened, true)) {
        return;
    }
    // The first item's height stands for all: five items of 60 units open to 300. At least one
    // item must exist.
    const float openedHeight = content->Child(0).RectSize().y * static_cast<float>(content->ChildCount());
    unfolding = Sequence(this)
                    .Append(TweenHeight(content, openedHeight, animationTime))
                    .Join(TweenRotate(arrow, OPEN_ARROW_DEGREES, animationTime));
}

void DropDownMenu::Close() {
    // An unfolding still under way would go on raising the height after it is set to 0.
    unfolding.Kill();
    opened = false;
    content->size.y = 0;
    arrow->rotation = AngleAxis(0, FORWARD);
}

}  // namespace vantorel
