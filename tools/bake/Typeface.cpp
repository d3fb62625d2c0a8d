/*
 * Turns characters into distance fields and measures with FreeType, while stb_truetype reads the
 * kerning from the same bytes. Load puts a thickened outline into the face's single glyph slot,
 * where Render and CapHeight pick it up. Each load replaces the glyph before it, so even the const
 * methods must not run on one Typeface from two threads at once.
 */
#include "Typeface.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>
#include <stb_truetype.h>

#include "BakeError.h"
#include "Packing.h"

namespace vantorel {
namespace {

/// Fields are measured at twice their size and halved, which smooths them.
constexpr int OVERSAMPLING = 2;

/// FreeType's lengths are in 64ths of a pixel.
constexpr float UNITS_PER_PIXEL = 64 * OVERSAMPLING;
// 64 * 2 * 60 = 7680 units at the size that the constructor sets.
constexpr float UNITS_PER_EM = UNITS_PER_PIXEL * Typeface::EM_PIXELS;

}  // namespace

struct Typeface::Handles {
    // This frees the face too. It runs before the members are destroyed, so the bytes that the
    // face reads are still there.
    ~Handles() { FT_Done_FreeType(library); }

    // Both libraries read from this memory for as long as they are used, so it must not change or
    // move.
    std::vector<unsigned char> bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    /// FreeType does not read the kerning of OpenType's positioning table.
    stbtt_fontinfo tables{};
};

Typeface::Typeface(const std::filesystem::path& file, float extraWeight)
    : file(file), extraWeight(extraWeight), handles(std::make_unique<Handles>()) {
    auto& [bytes, library, face, tables] = *handles;
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened leaves this empty, which FreeType then refuses.
    bytes.assign(std::istreambuf_iterator<char>(stream), {});
    const int spread = SPREAD_PIXELS * OVERSAMPLING;
    Check(FT_Init_FreeType(&library));
    // The spread counts oversampled pixels: 28 here are 14 in the halved field. "bsdf" is the
    // renderer that starts from a bitmap.
    Check(FT_Property_Set(library, "bsdf", "spread", &spread));
    Check(FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face));
    Check(FT_Set_Pixel_Sizes(face, 0, EM_PIXELS * OVERSAMPLING));
    // stb_truetype returns 0 for failure, the reverse of FreeType, hence the negation.
    Check(!stbtt_InitFont(&tables, bytes.data(), 0));
}

// Defined here because unique_ptr needs the complete Handles to delete it.
Typeface::~Typeface() = default;

// Index 0 stands for a missing glyph.
bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->face, character) != 0;
}

GlyphField Typeface::Render(char32_t character) const {
    Load(character);
    const FT_GlyphSlot slot = handles->face->glyph;
    // Thickening the outline leaves the slot's advance alone, so the extra width is added here: a
    // weight of 0.02 adds 1.2 pixels.
    GlyphField field{.advance = slot->advance.x / UNITS_PER_PIXEL + extraWeight * EM_PIXELS};
    // A space has no outline, and gets an advance with an empty field.
    if (slot->outline.n_points == 0) {
        return field;
    }
    // Measured from coverage, as distances taken from the outline go wrong where contours overlap.
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));
    const FT_Bitmap& bitmap = slot->bitmap;
    // Halved would drop an odd last row or column, so the sizes are rounded up to even. The added
    // pixels stay 0, far outside the glyph.
    Raster large(RoundUp(bitmap.width, OVERSAMPLING), RoundUp(bitmap.rows, OVERSAMPLING), 1);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, large.At(0, row));
    }
    field.distances = large.Halved();
    field.left = static_cast<float>(slot->bitmap_left) / OVERSAMPLING;
    field.top = static_cast<float>(slot->bitmap_top) / OVERSAMPLING;
    return field;
}

float Typeface::Kerning(char32_t first, char32_t second) const {
    const stbtt_fontinfo* tables = &handles->tables;
    // The scale for an em of one pixel turns font units into ems.
    return stbtt_GetCodepointKernAdvance(tables, first, second) * stbtt_ScaleForMappingEmToPixels(tables, 1);
}

float Typeface::CapHeight() const {
    Load(U'H');
    // The metrics date from before Load thickened the outline, so the extra weight does not count.
    return handles->face->glyph->metrics.horiBearingY / UNITS_PER_EM;
}

void Typeface::Check(int freeTypeError) const {
    if (freeTypeError != 0) {
        throw BakeError(file, fmt::format("not a usable font (error {})", freeTypeError));
    }
}

void Typeface::Load(char32_t character) const {
    Check(FT_Load_Char(handles->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    FT_Outline& outline = handles->face->glyph->outline;
    const auto growth = static_cast<FT_Pos>(extraWeight * UNITS_PER_EM);
    Check(FT_Outline_Embolden(&outline, growth));
    // Thickening grows the outline up and to the right. Moving it down puts a quarter of the
    // growth below the baseline: for a weight of 0.02 that is 38 of 153 units.
    FT_Outline_Translate(&outline, 0, -growth / 4);
}

}  // namespace vantorel
