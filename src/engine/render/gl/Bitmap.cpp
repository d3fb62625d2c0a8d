/*
 * Turns encoded picture bytes into rows of four-byte pixels, and pixels back into a PNG file.
 * Decoding asks stb_image for four channels whatever the source has, so its buffer can be copied
 * straight into Pixels. Halved walks pairs of rows and leaves the arithmetic to HalveRows, which
 * the row-by-row PNG reader calls as well.
 */
#include "engine/render/gl/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/platform/Files.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

constexpr int CHANNELS = sizeof(Pixel);

// The PNG may arrive from stb_image_write in several calls, so each one appends to the string
// behind `text`.
void AppendBytes(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view png) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &bitmap.width,
                              &bitmap.height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    bitmap.pixels.assign(first, first + bitmap.width * bitmap.height);
    return bitmap;
}

Bitmap Bitmap::Load(std::string_view address) {
    std::optional<Bitmap> bitmap = Decode(Content::I->Read(address));
    if (!bitmap) {
        throw ContentError(fmt::format("{}: not a picture", address));
    }
    return std::move(*bitmap);
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    std::string png;
    return stbi_write_png_to_func(AppendBytes, &png, width, height, CHANNELS, pixels.data(), 0) && WriteFile(path, png);
}

void Bitmap::FlipRows() {
    // Stopping at half the height keeps pairs from being swapped back. Of five rows, 0 and 4 trade
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    // A side of one halves to none: a narrow picture has rows of nothing, and no pixel to point at.
    for (int y = 0; y < half.height && half.width > 0; ++y) {
        HalveRows(&At(0, 2 * y), &At(0, 2 * y + 1), half.width, &half.At(0, y));
    }
    return half;
}

void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* half) {
    // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives 2.
    const auto mean = [](int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); };
    for (int x = 0; x < width; ++x) {
        const Pixel& p = upper[2 * x];
        const Pixel& q = upper[2 * x + 1];
        const Pixel& r = lower[2 * x];
        const Pixel& s = lower[2 * x + 1];
        half[x] = {mean(p.r, q.r, r.r, s.r), mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b),
                   mean(p.a, q.a, r.a, s.a)};
    }
}

}  // namespace vantorel
