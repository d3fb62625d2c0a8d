/*
 * Turns a string and its style into quads for the canvas. ReadText splits the string into items
 * and measures them, Fit breaks them into lines at the first tried size that has room, and Emit
 * draws the result in layers. Both preparing steps remember their inputs and return at once when
 * nothing has changed. Whatever needs the lines or the shown size calls Fit first, as the drawing
 * helpers take `layout` and `shownSize` as they find them. The layout counts in ems, so a font
 * size turns its lengths into canvas units.
 */
#include "engine/ui/graphics/Label.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Localization.h"

namespace vantorel {
namespace {

constexpr float SHRINK_STEP = 0.96f;
constexpr float SMALLEST_FONT_SIZE = 1;

/// In canvas units: lets a text fit the very size that was measured for it.
constexpr float TOLERANCE = 0.05f;

/// In ems: the room that a glyph's quad keeps for its soft edge.
constexpr float SOFT_EDGE = 0.05f;

/// 0, a half or 1.
template <class Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

REGISTER_ELEMENT(Label);

void ReadField(Label::Translated& value, const FieldSource& source) {
    if (!source.text.empty()) {
        TextId id;
        ReadField(id, source);
        value.label.text = id.Phrase();
    }
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text);
    fields.Add("textId", translated);
    fields.Add("fontSize", fontSize);
    fields.Add("style", style);
    fields.Add("align", align);
    fields.Add("verticalAlign", verticalAlign);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("wrap", wrap);
    fields.Add("shrink", shrink);
    fields.Add("minFontSize", minFontSize);
    fields.Add("sprites", sprites);
    fields.Add("plain", plain);
}

float Label::PreferredWidth() {
    ReadText();
    // The outline adds to both sides: 3 ems of text with an outline of 0.09 at size 48 take 3.18 *
    // 48 = 152.64 units.
    return naturalWidth > 0 ? (naturalWidth + 2 * style.outline) * fontSize : 0;
}

float Label::PreferredHeight() {
    // Counts the lines of the first try in Fit, so shrinking does not lower this height, but with
    // `wrap` on the object's present width does change it.
    Fit(object->RectSize());
    return TextLayout::HeightOf(fullSizeLines, lineSpacing) * fontSize;
}

std::string Label::ShownText() {
    ReadText();
    return std::string(Trim(layout.Characters()));
}

float Label::ShownFontSize() {
    Fit(object->RectSize());
    return shownSize;
}

Vec2 Label::CaretPoint(std::size_t characters) {
    Fit(object->RectSize());
    const TextLayout::Line& line = layout.Lines().front();
    const float x = characters < line.count ? layout.ItemsOf(line)[characters].x : line.width;
    return LineStart(0, object->LocalRect()) + Vec2(x * shownSize, 0);
}

void Label::ReadText() {
    if (text == readText && sprites == readSprites && plain == readPlain) {
        return;
    }
    readText = text;
    readSprites = sprites;
    readPlain = plain;
    layout.SetText(text, sprites, plain);
    layout.BreakLines(TextLayout::UNLIMITED);
    naturalWidth = layout.Width();
    // The lines are now unwrapped, so an old fitting must not let Fit return early.
    fitted.reset();
}

void Label::Fit(Vec2 room) {
    ReadText();
    const float fullSize = std::max(fontSize, SMALLEST_FONT_SIZE);
    // The full size caps the minimum, which keeps the clamp's bounds in order; without shrinking
    // the loop below never runs.
    const float smallestSize = shrink ? std::clamp(minFontSize, SMALLEST_FONT_SIZE, fullSize) : fullSize;
    const Fitting fitting{room, fullSize, smallestSize, style.outline, lineSpacing, wrap};
    if (fitting == fitted) {
        return;
    }
    fitted = fitting;
    shownSize = fullSize;
    bool fits = BreakAndTest(fitting, shownSize);
    // Has to be read before smaller tries break the lines anew.
    fullSizeLines = layout.Lines().size();
    // Ends at the smallest size even if the text still does not fit; the lines are then those of
    // that last try.
    while (!fits && shownSize > smallestSize) {
        shownSize = std::max(shownSize * SHRINK_STEP, smallestSize);
        fits = BreakAndTest(fitting, shownSize);
    }
}

/// A single line is never too high, as its letters leave much of the line's height free.
bool Label::BreakAndTest(const Fitting& fitting, float size) {
    // A side in ems grows as the font shrinks: 200 units are about 4.17 ems at size 48 and 8.34 at
    // 24.
    const auto limit = [size](float side) { return side > 0 ? (side + TOLERANCE) / size : TextLayout::UNLIMITED; };
    const float width = limit(fitting.room.x) - 2 * fitting.outline;
    const bool keptWordsWhole = layout.BreakLines(fitting.wrap ? width : TextLayout::UNLIMITED);
    const std::size_t lines = layout.Lines().size();
    return keptWordsWhole && layout.Width() <= width &&
           (lines == 1 || TextLayout::HeightOf(lines, fitting.lineSpacing) <= limit(fitting.room.y));
}

Vec2 Label::LineStart(std::size_t line, const Rect& rect) const {
    const Vec2 share{ShareOf(align), ShareOf(verticalAlign)};
    const Vec2 size{layout.Lines()[line].width + 2 * style.outline,
                    TextLayout::HeightOf(layout.Lines().size(), lineSpacing)};
    const float depth = TextLayout::HeightOf(line + 1, lineSpacing) - TextLayout::LINE_HEIGHT / 2;
    // Centred text 3 ems wide with an outline of 0.09 starts at 0.09 - 1.59 = -1.5, half its width
    // left of the middle. Half the drop lifts the letters, so that they and their drop are
    // balanced about the line's middle.
    const Vec2 offset{style.outline - size.x * share.x, size.y * share.y - depth + style.drop / 2};
    return rect.At({share.x, 1 - share.y}) + offset * shownSize;
}

void Label::Emit(FlatMesh& mesh, const Rect& rect) {
    Fit(object->RectSize());
    const Color ink = style.color.WithAlpha(style.color.a * color.a);
    // Layers go from back to front: the drop, in the outline's swollen shape, then the outline,
    // the sprites and the letters' faces.
    if (style.drop != 0) {
        AddLetters(mesh, rect, ink, style.outline, style.drop);
    }
    if (style.outline > 0) {
        AddLetters(mesh, rect, ink, style.outline, 0);
    }
    AddSprites(mesh, rect);
    AddLetters(mesh, rect, color, 0, 0);
}

void Label::AddLetters(FlatMesh& mesh, const Rect& rect, const Color& tint, float swell, float drop) const {
    Triangles& triangles = mesh.AddLayer({.shading = Shading::Letters, .scale = shownSize, .swell = swell});
    const float unused = std::max(0.0f, Font::I->Spread() - swell - SOFT_EDGE);
    for (std::size_t line = 0; line < layout.Lines().size(); ++line) {
        const Vec2 baseline = LineStart(line, rect) - Vec2(0, Font::I->CapHeight() / 2 + drop) * shownSize;
        for (const TextLayout::Item& item : layout.ItemsOf(layout.Lines()[line])) {
            if (!item.glyph || item.glyph->rect.IsEmpty()) {
                continue;
            }
            const auto& [advance, whole, uv] = *item.glyph;
            const Vec2 pen = baseline + Vec2(item.x * shownSize, 0);
            // Crops the quad and its texture area by the same share, so the glyph keeps its scale.
            // Empty glyphs are skipped above, as they would divide by zero here.
            const Vec2 inset = unused / whole.Size();
            AddQuad(triangles, {pen + whole.At(inset) * shownSize, pen + whole.At(1.0f - inset) * shownSize},
                    {uv.At(inset), uv.At(1.0f - inset)}, tint);
        }
    }
}

void Label::AddSprites(FlatMesh& mesh, const Rect& rect) const {
    for (std::size_t line = 0; line < layout.Lines().size(); ++line) {
        for (const TextLayout::Item& item : layout.ItemsOf(layout.Lines()[line])) {
            if (!item.sprite) {
                continue;
            }
            const Vec2 size = Vec2(item.advance, TextLayout::SPRITE_HEIGHT) * shownSize;
            // Takes back the lift that LineStart gives for the drop, which leaves the sprite
            // centred on the line.
            const Vec2 corner =
                LineStart(line, rect) + Vec2(item.x * shownSize, -(size.y + style.drop * shownSize) / 2);
            Triangles& triangles = mesh.AddLayer(Brush::Of(item.sprite, size.y / item.sprite->size.y));
            AddQuad(triangles, {corner, corner + size}, item.sprite->uv, WHITE.WithAlpha(color.a));
        }
    }
}

}  // namespace vantorel
