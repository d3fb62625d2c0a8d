/*
 * Checks line breaking on TextLayout alone, and whole labels through the XML that builds them.
 * Layout tests set the text, break the lines and only then read the result. Label tests change the
 * label's fields or its object's size and ask again, so they also show that sizes and drawn meshes
 * follow the present values. Widths are measured with the same font where possible, so such
 * expectations do not depend on exact letter widths.
 */
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Label.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LabelTest : public InterfaceTest {
protected:
    Label& ShowLabel(std::string_view attributes) {
        return *Show(fmt::format("<Label {}/>", attributes)).GetInChildren<Label>();
    }

    static float WidthOf(std::string_view text) {
        TextLayout layout;
        // The order matters: lines are broken from the text already set, and the width is read
        // from the broken lines. No font size goes in, so the result is for a size of 1.
        layout.SetText(text, {}, false);
        layout.BreakLines(TextLayout::UNLIMITED);
        return layout.Width();
    }

    static Rect DrawnBounds(Label& label) {
        FlatMesh mesh;
        label.Emit(mesh, label.GetObject().LocalRect());
        // Starts inside out, so the first vertex sets both corners. Only the last layer counts;
        // what lies in the layers under it does not widen the bounds.
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const FlatVertex& vertex : mesh[mesh.LayerCount() - 1].triangles) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }
};

// Spaces at a break vanish, a hyphen stays on the line it ends, and a final newline adds an empty
// line. A word too wide for the line is split, with at least one letter a line even at zero width.
TEST_F(LabelTest, BreaksLines) {
    const struct {
        const char* text;
        const char* widest;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"one   two", "one w", {"one", "two"}},
        {"hole-in-one", "hole-in-o", {"hole-in-", "one"}},
        {"a\n\nb\n", "wide", {"a", "", "b", ""}},
        {"0000000", "000", {"000", "000", "0"}},
        {"ab", "", {"a", "b"}},
        {"", "", {""}},
    };
    for (const auto& [text, widest, wanted] : cases) {
        TextLayout layout;
        layout.SetText(text, {}, false);
        layout.BreakLines(WidthOf(widest));
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::u32string characters;
            std::ranges::transform(layout.ItemsOf(line), std::back_inserter(characters), &TextLayout::Item::character);
            lines.push_back(EncodeUtf8(characters));
        }
        EXPECT_THAT(lines, ElementsAreArray(wanted)) << text;
    }
}

TEST_F(LabelTest, TheFontKernsAndHasBothAlphabets) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.02f);
    // A character that the font lacks gives the glyph of the question mark, so comparing addresses
    // tells whether a glyph is the character's own.
    const Glyph* unknown = &Font::I->GlyphOf(U'中');
    EXPECT_EQ(unknown, &Font::I->GlyphOf(U'?'));
    for (const char32_t character : std::u32string_view(U"éßŁőЖёї…’×€")) {
        EXPECT_NE(&Font::I->GlyphOf(character), unknown) << static_cast<int>(character);
    }
}

TEST_F(LabelTest, TagsAreSpritesUnlessTheTextIsPlain) {
    Label& label = ShowLabel(R"(text="5" sprites="coin" fontSize="100")");
    const float bare = label.PreferredWidth();
    // Index 0 is the coin, the only sprite listed. Index 7 names none, so it adds neither letters
    // nor width, and the label grows by one sprite alone.
    label.text = "<sprite index=0>5<sprite index=7>";
    EXPECT_EQ(label.ShownText(), "5");
    EXPECT_NEAR(label.PreferredWidth(), bare + TextLayout::SPRITE_HEIGHT * 100, 0.01f);

    label.plain = true;
    EXPECT_EQ(label.ShownText(), label.text);

    label.plain = false;
    // Neither tag is well formed, one for its index and one for its missing bracket, so both stay
    // as letters.
    label.text = "a <sprite index=x> <sprite index=0";
    EXPECT_EQ(label.ShownText(), label.text);
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    Label& label = ShowLabel(R"(text="Championship" fontSize="60" minFontSize="30")");
    const float natural = label.PreferredWidth();
    // At 0.75 of the natural width, 60 shrinks to about 45, less a little. At 0.1 it would be 6,
    // but the minimum of 30 holds. Extra room does not enlarge the text, and a width of 0 sets no
    // limit.
    const std::pair<float, float> sizeByRoom[] = {{0, 60}, {1, 60}, {0.75f, 44}, {0.1f, 30}, {2, 60}};
    for (const bool wrap : {false, true}) {
        label.wrap = wrap;
        for (const auto& [room, size] : sizeByRoom) {
            label.GetObject().size = {natural * room, 200};
            EXPECT_NEAR(label.ShownFontSize(), size, 1) << room;
        }
    }
    label.shrink = false;
    label.GetObject().size.x = natural / 2;
    EXPECT_EQ(label.ShownFontSize(), 60);
}

TEST_F(LabelTest, WrappedTextAsksForItsHeightOrShrinksIntoLess) {
    Label& label = ShowLabel(R"(text="word word word word word word" wrap="true" fontSize="50" size="300 110")");
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 3 * TextLayout::LINE_HEIGHT * 50);
    EXPECT_LT(label.ShownFontSize(), 50);
    const Rect drawn = DrawnBounds(label);
    // A rectangle that equals its own intersection with the label's lies wholly within it.
    EXPECT_EQ(drawn.Intersection(label.GetObject().LocalRect()), drawn);

    label.GetObject().size.y = label.PreferredHeight();
    EXPECT_EQ(label.ShownFontSize(), 50);
}

TEST_F(LabelTest, AlignsInItsRectangle) {
    Label& label = ShowLabel(R"(text="HH" size="600 400" style="none")");
    EXPECT_LT(glm::length(DrawnBounds(label).Center()), 1);

    label.align = Label::Align::Right;
    label.verticalAlign = Label::VerticalAlign::Top;
    // The rectangle reaches 300 to the right and 200 up. The letters stop about 10 short of the
    // top, since a line is taller than its capitals.
    EXPECT_NEAR(DrawnBounds(label).max.x, 300, 4);
    EXPECT_NEAR(DrawnBounds(label).max.y, 190, 4);
    EXPECT_NEAR(label.CaretPoint(2).x, 300, 0.01f);
}

TEST_F(LabelTest, MistakesInTheXmlAreErrors) {
    for (const char* attribute :
         {R"(sprites="coin, nonesuch")", R"(textId="Nonesuch")", R"(style="bold")", R"(style="#000000 0.5")"}) {
        EXPECT_THAT([&] { ShowLabel(attribute); }, ThrowsMessage<ContentError>(HasSubstr("test.xml:1"))) << attribute;
    }
}

}  // namespace
}  // namespace vantorel
