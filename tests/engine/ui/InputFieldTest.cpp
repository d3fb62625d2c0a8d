/*
 * Types into input fields through simulated taps and keys and checks the text, the reports of
 * changes and submits, which field has the keyboard, and where the caret goes. Keys reach a field
 * only after a tap on it, and a tap elsewhere or Enter ends that.
 */
#include "engine/render/flat/Font.h"
#include "engine/ui/controls/InputField.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

class InputFieldTest : public InterfaceTest {
protected:
    // Declared before the canvas, so that it exists when the labels are built.
    Font font;
    Object& canvas = Show(R"(
        <InputField name="Name" size="600 120" label="#Text" placeholder="#Hint" characterLimit="5">
          <Label name="Text" anchor="Fill" align="Left"/>
          <Label name="Hint" anchor="Fill" text="Your name"/>
        </InputField>
        <InputField name="Other" size="600 120" position="0 300" label="#Text"><Label name="Text"/></InputField>)");
    InputField& field = *canvas.Find("Name")->Get<InputField>();
};

TEST_F(InputFieldTest, EditsAndLimitsByCharacters) {
    std::vector<std::string> changes;
    field.Changed.Subscribe(this, [&changes](const std::string& text) { changes.push_back(text); });
    Tap("Name");
    PressKey(Key::Backspace);
    Type("Жу\nжаé!!");
    Type("x");
    PressKey(Key::Backspace);
    PressKey(Key::Left);
    Type("12");
    PressKey(Key::Home);
    PressKey(Key::Backspace);
    PressKey(Key::Delete);
    field.SetText("éééééé");
    // The limit of 5 counts characters, not bytes, and the line break is dropped. Keys that change
    // nothing report nothing: Backspace in an empty field or at the start, and the x typed into a
    // full one. Of "12" only the 1 still fits. SetText is cut to the limit and reported too.
    EXPECT_THAT(changes, testing::ElementsAre("Жужаé", "Жужа", "Жуж1а", "уж1а", "ééééé"));
}

TEST_F(InputFieldTest, OnlyTheFieldLastTappedTakesTheKeyboard) {
    std::string submitted;
    field.Submitted.Subscribe(this, [&submitted](const std::string& text) { submitted += text; });
    Type("a");
    Tap("Hint");
    Type("b");
    EXPECT_FALSE(field.placeholder->IsActive());
    Tap("Other");
    Type("<sprite index=0>");
    // Typed markup is shown as plain text and not read as a tag.
    EXPECT_EQ(InterfaceNode::Find("Other/Text").text, "<sprite index=0>");

    Tap("Name");
    Tap(Vec2(10));
    Type("c");
    Tap("Name");
    PressKey(Key::Enter);
    // The first Enter submits and ends the editing, so the second submits nothing and the d is
    // lost.
    PressKey(Key::Enter);
    Type("d");
    EXPECT_EQ(field.text, "b");
    EXPECT_EQ(submitted, "b");
}

TEST_F(InputFieldTest, ATapWhereTheCaretStoodPutsItBack) {
    Tap("Name");
    Type("ab");
    // Taken while the caret stands after "ab", so tapping there later must place it between b and
    // c.
    const Vec2 between = CenterOf(*canvas.Find("Name/Caret"));
    Type("cd");
    Tap(between);
    Type("-");
    EXPECT_EQ(field.text, "ab-cd");
}

}  // namespace
}  // namespace vantorel
