#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Handler.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantorel {

class Label;

/// One line of text that the player edits. A tap gives it the keyboard, and a press elsewhere takes that away.
class InputField final : public Component, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent& event) override;

    /// Keeps to the limit, drops control characters, and reports a change as if the player had made it.
    void SetText(std::string_view wanted);

    /// Puts the caret at the end.
    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused == this; }

    Event<const std::string&> Changed;
    Handler changed;

    /// By the enter key.
    Event<const std::string&> Submitted;
    Handler submitted;

    /// UTF-8. Writing it changes what is shown and reports nothing.
    std::string text;

    /// In characters, not bytes; 0 for none.
    int characterLimit = 0;

    /// Shows the text, never reading tags in it.
    Ref<Label> label;

    /// Optional; on while the field is empty and not being edited.
    Ref<Object> placeholder;

private:
    void Create() override;
    void SwitchedOff() override { Unfocus(); }
    void LateUpdate() override;

    void HearPress(Vec2 screenPoint);
    void HearText(std::string_view typed);
    void HearKey(Key key);

    /// Puts as much of `inserted` as the limit allows in place of `count` characters, and the caret after it.
    void Replace(int first, int count, std::string_view inserted);
    void MoveCaret(int place);
    int Length() const;
    void ShowCaret();

    static inline Ref<InputField> focused;

    Ref<Object> caret;

    /// How many characters come before the caret.
    int caretPlace = 0;
    float blinkSeconds = 0;
};

}  // namespace vantorel
