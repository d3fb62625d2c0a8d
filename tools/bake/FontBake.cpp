#include "FontBake.h"

#include <cmath>

#include "JsonFile.h"
#include "Packing.h"
#include "Typeface.h"

namespace vantorel {
namespace {

using nlohmann::json;

constexpr std::pair<char32_t, char32_t> RANGES[] = {
    {0x0020, 0x007E},  // Basic Latin
    {0x00A0, 0x017F},  // Latin-1 and Latin Extended-A
    {0x0218, 0x021B},  // Romanian letters with a comma
    {0x0400, 0x045F},  // Cyrillic
    {0x0490, 0x0491},  // Ukrainian ghe
    {0x2013, 0x2026},  // Dashes, quotation marks, the bullet and the ellipsis
    {0x2039, 0x203A},  // Single guillemets
    {0x20AC, 0x20AC},  // Euro
    {0x20BD, 0x20BD},  // Rouble
    {0x2116, 0x2116},  // Numero
    {0x2122, 0x2122},  // Trade mark
    {0x2212, 0x2212},  // Minus
};

/// In ems: what brings the Cyrillic face's strokes close to the Latin one's without closing its counters.
constexpr float CYRILLIC_EXTRA_WEIGHT = 0.072f;

/// In ems: room for the outline between letters, and more between words.
constexpr float LETTER_SPACING = 0.012f;
constexpr float WORD_SPACING = 0.04f;
constexpr int PAGE_SIDE = 2048;

/// Kerning is written in thousandths of the em; less than this cannot be seen.
constexpr int LEAST_KERNING = 8;

struct BakedGlyph {
    char32_t character;
    const Typeface* face;
    GlyphField field;
};

std::vector<BakedGlyph> RenderAll(const Typeface& latin, const Typeface& cyrillic) {
    std::vector<BakedGlyph> glyphs;
    for (const auto& [first, last] : RANGES) {
        for (char32_t character = first; character <= last; ++character) {
            const Typeface& face = latin.Has(character) ? latin : cyrillic;
            if (face.Has(character)) {
                glyphs.push_back({character, &face, face.Render(character)});
            }
        }
    }
    return glyphs;
}

/// One flat list: two characters and their kerning, then the next pair.
std::vector<int> ListKerning(const std::vector<BakedGlyph>& glyphs) {
    std::vector<int> list;
    for (const BakedGlyph& first : glyphs) {
        for (const BakedGlyph& second : glyphs) {
            const float ems = first.face == second.face ? first.face->Kerning(first.character, second.character) : 0;
            if (const int amount = std::lround(ems * 1000); std::abs(amount) >= LEAST_KERNING) {
                list.insert(list.end(),
                            {static_cast<int>(first.character), static_cast<int>(second.character), amount});
            }
        }
    }
    return list;
}

}  // namespace

void BakeFont(const std::filesystem::path& folder, const std::filesystem::path& latinFile,
              const std::filesystem::path& cyrillicFile) {
    const Typeface latin(latinFile, 0);
    const Typeface cyrillic(cyrillicFile, CYRILLIC_EXTRA_WEIGHT);
    const std::vector<BakedGlyph> glyphs = RenderAll(latin, cyrillic);
    std::vector<Cell> cells;
    cells.reserve(glyphs.size());
    for (const BakedGlyph& glyph : glyphs) {
        cells.push_back({glyph.field.distances.width + 1, glyph.field.distances.height + 1});
    }
    const std::vector<PageSize> pages = Pack(cells, PAGE_SIDE);
    if (pages.size() != 1) {
        throw BakeError(latinFile, "the glyphs do not fit on one page");
    }

    Raster page(PAGE_SIDE, pages[0].height, 1);
    json metrics = {{"size", {page.width, page.height}},
                    {"em", Typeface::EM_PIXELS},
                    {"spread", Typeface::SPREAD_PIXELS},
                    {"capHeight", latin.CapHeight()},
                    {"kerning", ListKerning(glyphs)}};
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const GlyphField& field = glyphs[index].field;
        const Cell& cell = cells[index];
        const float spacing = field.distances.bytes.empty() ? WORD_SPACING : LETTER_SPACING;
        page.Paste(field.distances, cell.x, cell.y);
        metrics["glyphs"].push_back({{"character", static_cast<int>(glyphs[index].character)},
                                     {"advance", field.advance + spacing * Typeface::EM_PIXELS},
                                     {"corner", {field.left, field.top}},
                                     {"rect", {cell.x, cell.y, field.distances.width, field.distances.height}}});
    }
    std::filesystem::create_directories(folder);
    page.WritePng(folder / "glyphs.png");
    WriteJson(folder / "metrics.json", metrics);
}

}  // namespace vantorel
