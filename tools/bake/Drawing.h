#pragma once

#include <array>
#include <string>

#include "Raster.h"

namespace vantorel {

/// One rendering of an SVG file, at a pixel for each canvas unit.
struct Drawing {
    /// The file's one drawing, or one for each of its variants.
    static std::vector<Drawing> AllOf(const std::filesystem::path& file);

    /// A drawing put together in memory; `file` is blamed for its mistakes.
    static Drawing OfText(const std::string& svg, std::string name, const std::filesystem::path& file);

    bool IsOpaque() const;

    /// Whether the middle of a nine-slice is opaque, and `margin` pixels round it as far as the drawing reaches.
    bool HasOpaqueMiddle(int margin) const;

    std::string name;
    std::filesystem::path file;

    /// Premultiplied.
    Raster pixels;

    /// Left, top, right and bottom of a nine-slice.
    std::array<int, 4> border{};

    /// Drawn from the half size at most: a blur loses nothing there.
    bool isSoft = false;
};

}  // namespace vantorel
