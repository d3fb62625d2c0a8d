#pragma once

#include <limits>
#include <span>

#include "engine/render/flat/Font.h"
#include "engine/render/flat/Sprite.h"

namespace vantorel {

/// A text broken into lines. Lengths are in ems.
class TextLayout {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float SPRITE_HEIGHT = 1.2f;

    /// A character, or else an inline sprite.
    struct Item {
        char32_t character = 0;
        const Glyph* glyph = nullptr;
        Sprite sprite;
        float advance = 0;

        /// Toward the item before it, when that is on the same line.
        float kerning = 0;

        /// From the start of its line.
        float x = 0;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0;
    };

    /// Unless the text is plain, "<sprite index=N>" stands for an entry of `sprites`, or for nothing if there is none.
    void SetText(std::string_view text, std::span<const Sprite> sprites, bool isPlain);

    /// Breaks at line feeds, and at spaces and hyphens to keep within `width`. False when a word had to be cut.
    bool BreakLines(float width);

    const std::vector<Line>& Lines() const { return lines; }
    std::span<const Item> ItemsOf(const Line& line) const { return std::span(items).subspan(line.first, line.count); }
    float Width() const;
    static float HeightOf(std::size_t lineCount, float lineSpacing);

    /// Without the sprites.
    std::string Characters() const;

private:
    void AddCharacter(char32_t character);
    void AddSprite(Sprite sprite);
    std::size_t PlaceItems(std::size_t first, float width);
    bool CanBreakBefore(std::size_t index) const;
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Item> items;
    std::vector<Line> lines;
};

}  // namespace vantorel
