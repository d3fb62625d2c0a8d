/*
 * Turns a text into items, one for each character or sprite, and then into lines. SetText fills
 * the items and clears the lines, so BreakLines must follow it; BreakLines can run again for
 * another width without a new SetText. PlaceItems sets each item's place from the start of its
 * line, and AddLine reads the line's width from those places. Items point to the Font's glyphs
 * rather than copy them.
 */
#include "engine/render/flat/TextLayout.h"

#include "engine/core/Strings.h"

namespace vantorel {
namespace {

constexpr std::u32string_view SPRITE_TAG = U"<sprite index=";

/// Lets a text fit the very width that was measured for it.
constexpr float TOLERANCE = 0.002f;

/// Takes a sprite tag from the front of the text, if there is one, and gives its index.
std::optional<std::size_t> TakeSpriteTag(std::u32string_view& text) {
    // A tag that is never closed counts as ordinary text, as does one whose index is no number.
    const std::size_t end = text.starts_with(SPRITE_TAG) ? text.find(U'>') : text.npos;
    if (end == text.npos) {
        return std::nullopt;
    }
    const auto index = ParseNumber<std::size_t>(EncodeUtf8(text.substr(SPRITE_TAG.size(), end - SPRITE_TAG.size())));
    if (index) {
        text.remove_prefix(end + 1);
    }
    return index;
}

}  // namespace

void TextLayout::SetText(std::string_view text, std::span<const Sprite> sprites, bool isPlain) {
    items.clear();
    lines.clear();
    const std::u32string characters = DecodeUtf8(text);
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::optional<std::size_t> index = isPlain ? std::nullopt : TakeSpriteTag(rest);
        if (!index) {
            const char32_t character = rest.front();
            AddCharacter(character < U' ' && (isPlain || character != U'\n') ? U' ' : character);
            rest.remove_prefix(1);
        } else if (*index < sprites.size() && sprites[*index]) {
            // The tag has left the text by now, so one whose index has no sprite shows nothing.
            AddSprite(sprites[*index]);
        }
    }
}

void TextLayout::AddCharacter(char32_t character) {
    const Glyph& glyph = Font::I->GlyphOf(character);
    const float kerning = items.empty() ? 0 : Font::I->Kerning(items.back().character, character);
    items.push_back({.character = character, .glyph = &glyph, .advance = glyph.advance, .kerning = kerning});
}

void TextLayout::AddSprite(Sprite sprite) {
    // Keeps the picture's proportions: one of 60 by 30 is twice SPRITE_HEIGHT wide.
    items.push_back({.sprite = sprite, .advance = SPRITE_HEIGHT * sprite->size.x / sprite->size.y});
}

// False when a word had to be cut. An empty text still gives one empty line, as does the end of a
// text after its last line feed.
bool TextLayout::BreakLines(float width) {
    lines.clear();
    bool keptWordsWhole = true;
    std::size_t first = 0;
    while (true) {
        const std::size_t stop = PlaceItems(first, width);
        if (stop == items.size()) {
            AddLine(first, stop);
            return keptWordsWhole;
        }
        if (items[stop].character == U'\n') {
            AddLine(first, stop);
            first = stop + 1;
            continue;
        }
        // Goes back to the start of the word that did not fit. When "ab cd" has room for four
        // characters, `stop` is 4 and `next` becomes 3; the space is then trimmed, which leaves
        // "ab".
        std::size_t next = stop;
        while (next > first && !CanBreakBefore(next)) {
            --next;
        }
        // The word fills the whole line, so it is cut at `stop`. That lies beyond `first`, so the
        // loop moves on.
        if (next == first) {
            next = stop;
            keptWordsWhole = false;
        }
        std::size_t end = next;
        while (end > first && items[end - 1].character == U' ') {
            --end;
        }
        AddLine(first, end);
        first = next;
    }
}

/// Gives the first item that is a line feed or does not fit. A line takes one item at least, and any spaces.
std::size_t TextLayout::PlaceItems(std::size_t first, float width) {
    float pen = 0;
    for (std::size_t index = first; index < items.size(); ++index) {
        Item& item = items[index];
        // Kerning belongs to the pair with the item before, so the first of a line has none.
        item.x = index == first ? 0 : pen + item.kerning;
        pen = item.x + item.advance;
        if (item.character == U'\n' || (pen > width + TOLERANCE && index > first && item.character != U' ')) {
            return index;
        }
    }
    return items.size();
}

// `index` must be above 0. A hyphen stays at the end of its line.
bool TextLayout::CanBreakBefore(std::size_t index) const {
    const char32_t before = items[index - 1].character;
    return items[index].character != U' ' && (before == U' ' || before == U'-');
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    lines.push_back({first, end - first, end == first ? 0 : items[end - 1].x + items[end - 1].advance});
}

float TextLayout::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

float TextLayout::HeightOf(std::size_t lineCount, float lineSpacing) {
    // Three lines at a spacing of 1.5 are 4 times LINE_HEIGHT. The float 1 keeps the subtraction
    // from wrapping round at zero lines.
    return LINE_HEIGHT * (1 + (lineCount - 1.0f) * lineSpacing);
}

std::string TextLayout::Characters() const {
    std::u32string characters;
    for (const Item& item : items) {
        // Sprites have no glyph, and so are left out.
        if (item.glyph) {
            characters += item.character;
        }
    }
    return EncodeUtf8(characters);
}

}  // namespace vantorel
