#pragma once

#include <memory>

#include "Raster.h"

namespace vantorel {

/// A glyph as a distance field: 128 on its edge, more inside. Lengths are in pixels of the field.
struct GlyphField {
    Raster distances;
    float advance = 0;

    /// From the pen on the baseline to the field's top left corner, with y up.
    float left = 0;
    float top = 0;
};

/// One font file.
class Typeface {
public:
    static constexpr int EM_PIXELS = 60;

    /// How far from the edge a field reaches.
    static constexpr int SPREAD_PIXELS = 14;

    /// `extraWeight` thickens every stroke by that share of the em.
    Typeface(const std::filesystem::path& file, float extraWeight);
    ~Typeface();

    bool Has(char32_t character) const;
    GlyphField Render(char32_t character) const;

    /// In ems.
    float Kerning(char32_t first, char32_t second) const;
    float CapHeight() const;

private:
    struct Handles;

    void Check(int freeTypeError) const;
    void Load(char32_t character) const;

    std::filesystem::path file;
    float extraWeight;
    std::unique_ptr<Handles> handles;
};

}  // namespace vantorel
