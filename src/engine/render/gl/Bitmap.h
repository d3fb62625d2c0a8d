#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantorel {

/// A colour in one byte a channel.
struct Pixel {
    static constexpr std::uint8_t FULL = 255;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel Of(const Color& color) {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * FULL)); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / FULL); }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// None when the bytes are no picture.
    static std::optional<Bitmap> Decode(std::string_view png);

    /// From the content folder. Throws a ContentError.
    static Bitmap Load(std::string_view address);

    /// False when the file could not be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    void FlipRows();

    /// Half as wide and high, rounded down: each pixel is the mean of four, rounded to the nearest.
    Bitmap Halved() const;
};

/// Fills `half` with `width` pixels, each the mean of a square of four from two rows at least twice as wide, rounded
/// to the nearest.
void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* half);

}  // namespace vantorel
