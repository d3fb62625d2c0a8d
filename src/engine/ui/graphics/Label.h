#pragma once

#include "engine/render/flat/FlatMesh.h"
#include "engine/render/flat/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/graphics/TextStyle.h"

namespace vantorel {

/// A text in its object's rectangle. A side of no length sets no limit, so a label without a size is as large as its
/// text.
class Label final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    void Describe(Fields& fields) override;
    void Emit(FlatMesh& mesh, const Rect& rect) override;

    // At the full font size.
    float PreferredWidth() override;
    float PreferredHeight() override;

    std::string ShownText() override;

    /// The font size after shrinking.
    float ShownFontSize();

    /// Where a caret after that many characters of the first line has its middle, in the object's space.
    Vec2 CaretPoint(std::size_t characters);

    std::string text;
    float fontSize = 48;
    TextStyle style;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = false;

    /// Makes a text that has no room smaller, down to `minFontSize`.
    bool shrink = true;
    float minFontSize = 20;

    /// What "<sprite index=N>" stands for.
    std::vector<Sprite> sprites;

    /// For what players wrote: tags are shown as they are, and a line feed is a space.
    bool plain = false;

private:
    /// The attribute "textId", which puts its phrase into `text` as the XML is read.
    struct Translated {
        Label& label;

        Translated& operator=(const Translated&) { return *this; }
    };
    friend void ReadField(Translated& value, const FieldSource& source);

    /// All that the fitting depends on besides the items.
    struct Fitting {
        Vec2 room;
        float fontSize;
        float smallestSize;
        float outline;
        float lineSpacing;
        bool wrap;

        bool operator==(const Fitting&) const = default;
    };

    void ReadText();
    void Fit(Vec2 room);
    bool BreakAndTest(const Fitting& fitting, float size);

    /// The left end of a line, at the height of the middle of its capitals.
    Vec2 LineStart(std::size_t line, const Rect& rect) const;
    void AddLetters(FlatMesh& mesh, const Rect& rect, const Color& tint, float swell, float drop) const;
    void AddSprites(FlatMesh& mesh, const Rect& rect) const;

    Translated translated{*this};

    TextLayout layout;
    std::string readText;
    std::vector<Sprite> readSprites;
    bool readPlain = false;
    std::optional<Fitting> fitted;

    /// In ems, without wrapping.
    float naturalWidth = 0;
    std::size_t fullSizeLines = 1;
    float shownSize = 0;
};

}  // namespace vantorel
