/*
 * Edits one line of text from the pointer, typing and key events that each field hears and ignores
 * unless it has the focus. The player's edits and SetText go through Replace, which filters,
 * limits, moves the caret and reports; LateUpdate then copies the text to the label. The focus is
 * one reference shared by all fields, so giving it to one takes it from another. Places and counts
 * are in decoded characters.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/HitArea.h"

namespace vantorel {
namespace {

constexpr float BLINK_PERIOD_SECONDS = 1;

/// In canvas units.
constexpr float CARET_WIDTH = 6;
constexpr std::string_view CARET_NAME = "Caret";

// Covers line breaks and tabs too, which keeps inserted text on one line.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

}  // namespace

REGISTER_ELEMENT(InputField);

void InputField::Describe(Fields& fields) {
    fields.Add("text", text);
    fields.Add("characterLimit", characterLimit);
    fields.Require("label", label);
    fields.Add("placeholder", placeholder);
    fields.Add("changed", changed);
    fields.Add("submitted", submitted);
}

void InputField::Create() {
    HitArea::Ensure(*object);
    label->plain = true;
    // The copy of a live field has its caret already.
    caret = label->GetObject().Find(CARET_NAME);
    if (!caret) {
        caret = &label->GetObject().AddChild(std::string(CARET_NAME));
        caret->Add<Image>().color = label->color;
    }
    Input::I->PointerPressed.Subscribe(this, &InputField::HearPress);
    Input::I->TextTyped.Subscribe(this, &InputField::HearText);
    Input::I->KeyPressed.Subscribe(this, &InputField::HearKey);
}

void InputField::SetText(std::string_view wanted) {
    Replace(0, Length(), wanted);
}

void InputField::Focus() {
    if (IsOn()) {
        focused = this;
        MoveCaret(Length());
    }
}

void InputField::Unfocus() {
    if (IsFocused()) {
        focused = nullptr;
    }
}

void InputField::OnClick(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(*object)) {
        return;
    }
    const bool wasFocused = IsFocused();
    Focus();
    // The click that gives the focus leaves the caret at the end; only a later one places it. From
    // the end it steps left while the click lies before the middle of the previous character: with
    // caret points at 0, 10 and 20, a click at 13 is below 15 but not below 5, so the caret lands
    // at place 1.
    if (wasFocused) {
        const float x = ScreenToLocal(label->GetObject(), event.position).x;
        const auto middleOfPrevious = [this] {
            return (label->CaretPoint(caretPlace - 1).x + label->CaretPoint(caretPlace).x) / 2;
        };
        while (caretPlace > 0 && x < middleOfPrevious()) {
            --caretPlace;
        }
    }
}

void InputField::HearPress(Vec2 screenPoint) {
    if (IsFocused() && TapTarget(Interface::I->ObjectAt(screenPoint)) != object) {
        Unfocus();
    }
}

void InputField::HearText(std::string_view typed) {
    if (IsFocused()) {
        Replace(caretPlace, 0, typed);
    }
}

void InputField::HearKey(Key key) {
    if (!IsFocused()) {
        return;
    }
    switch (key) {
    case Key::Backspace:
        // At place 3 this removes the character at 2; at place 0 the count is 0 and nothing
        // changes.
        return Replace(std::max(caretPlace - 1, 0), std::min(caretPlace, 1), {});
    case Key::Delete:
        return Replace(caretPlace, 1, {});
    case Key::Left:
        return MoveCaret(caretPlace - 1);
    case Key::Right:
        return MoveCaret(caretPlace + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(Length());
    case Key::Enter:
        // Before the handlers run, so that one which focuses a field again is not undone.
        Unfocus();
        Submitted.Raise(text);
        return submitted.Call();
    default:
        return;
    }
}

void InputField::Replace(int first, int count, std::string_view inserted) {
    std::u32string characters = DecodeUtf8(text);
    // Text can be written directly and end up shorter than the caret's place, and erase throws
    // when it starts past the end.
    const std::size_t place = std::min<std::size_t>(first, characters.size());
    characters.erase(place, count);
    std::u32string added = DecodeUtf8(inserted);
    std::erase_if(added, IsControl);
    // Measured after the erasing, so replaced characters make room: with a limit of 5 and 4
    // characters left, one of three added fits. A text already over the limit takes none.
    if (characterLimit > 0) {
        added = added.substr(0, std::max(characterLimit - static_cast<int>(characters.size()), 0));
    }
    const std::string before = std::exchange(text, EncodeUtf8(characters.insert(place, added)));
    MoveCaret(static_cast<int>(place + added.size()));
    if (text != before) {
        Changed.Raise(text);
        changed.Call();
    }
}

void InputField::MoveCaret(int place) {
    caretPlace = std::clamp(place, 0, Length());
    // Restarts the blink, so the caret shows at once where it has moved.
    blinkSeconds = 0;
}

int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(text).size());
}

void InputField::LateUpdate() {
    // A group may stop responding in the middle of an edit.
    if (IsFocused() && !CanvasGroup::AllowsInteraction(*object)) {
        Unfocus();
    }
    label->text = text;
    if (placeholder) {
        placeholder->SetActive(text.empty() && !IsFocused());
    }
    // Last, because the caret's point is asked of the label, which must have the new text by then.
    ShowCaret();
}

void InputField::ShowCaret() {
    caret->SetActive(IsFocused() && blinkSeconds < BLINK_PERIOD_SECONDS / 2);
    if (IsFocused()) {
        blinkSeconds = Repeat(blinkSeconds + GameTime::I->UnscaledDelta(), BLINK_PERIOD_SECONDS);
        caret->size = {CARET_WIDTH, label->ShownFontSize()};
        caret->SetLocalPosition(Vec3(label->CaretPoint(caretPlace), 0));
    }
}

}  // namespace vantorel
