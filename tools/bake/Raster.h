#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vantorel {

/// Pixels of one or more bytes each, from the top row down.
struct Raster {
    static constexpr int RGBA = 4;
    static constexpr int ALPHA = 3;

    Raster() = default;
    Raster(int width, int height, int channels = RGBA);

    std::uint8_t* At(int x, int y) { return &bytes[(y * width + x) * channels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(y * width + x) * channels]; }

    /// Half as wide and high: each pixel is the mean of four.
    Raster Halved() const;

    /// A raster of the given size that holds this one at `offset` from its top left corner. The edge pixels repeat
    /// outward, so that filtering never mixes in a neighbour.
    Raster Extended(int offset, int newWidth, int newHeight) const;

    void Paste(const Raster& other, int left, int top);
    void WritePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    int channels = RGBA;
    std::vector<std::uint8_t> bytes;
};

}  // namespace vantorel
