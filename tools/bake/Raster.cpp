/*
 * Works on pixels held row after row in one block of bytes, which lets whole rows be copied as
 * single runs. Halved and Extended build new rasters, while Paste changes this one.
 */
#include "Raster.h"

#include <algorithm>
#include <fstream>

#include "BakeError.h"
#include "Png.h"

namespace vantorel {

// The sizes in the initializers are the parameters. All bytes start at 0, which is clear in RGBA.
Raster::Raster(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(width * height * channels) {}

Raster Raster::Halved() const {
    // An odd last column or row is dropped: a width of 7 becomes 3.
    Raster half(width / 2, height / 2, channels);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* upper = At(2 * x, 2 * y);
            const std::uint8_t* lower = At(2 * x, 2 * y + 1);
            for (int channel = 0; channel < channels; ++channel) {
                const int sum = upper[channel] + upper[channels + channel] + lower[channel] + lower[channels + channel];
                // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
                half.At(x, y)[channel] = (sum + 2) / 4;
            }
        }
    }
    return half;
}

Raster Raster::Extended(int offset, int newWidth, int newHeight) const {
    Raster extended(newWidth, newHeight, channels);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // With offset 8 and width 10, x = 3 reads column 0 and x = 20 reads column 9. The
            // raster needs at least one pixel, or clamp has no valid range.
            const std::uint8_t* nearest =
                At(std::clamp(x - offset, 0, width - 1), std::clamp(y - offset, 0, height - 1));
            std::copy_n(nearest, channels, extended.At(x, y));
        }
    }
    return extended;
}

// Both rasters must have the same channel count, and `other` must fit inside this one at the given
// place.
void Raster::Paste(const Raster& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        std::copy_n(other.At(0, y), other.width * channels, At(left, top + y));
    }
}

void Raster::WritePng(const std::filesystem::path& file) const {
    const std::optional<std::string> png = EncodePng(*this);
    std::ofstream out(file, std::ios::binary);
    // A file that did not open fails the write too, so one test covers both.
    if (!png || !out.write(png->data(), static_cast<std::streamsize>(png->size()))) {
        throw BakeError(file, "cannot be written");
    }
}

}  // namespace vantorel
