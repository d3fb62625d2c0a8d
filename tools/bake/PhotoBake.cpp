/*
 * Loads finished pictures, brings them into the form that the atlas takes and hands them all to
 * WriteAtlas. One unreadable picture throws before that call, so nothing is written.
 */
#include "PhotoBake.h"

#include <algorithm>
#include <memory>

#include <stb_image.h>

#include "BakeError.h"
#include "Drawing.h"

namespace vantorel {
namespace {

constexpr char PREFIX[] = "level_";

Drawing Load(const Path& file) {
    int width = 0;
    int height = 0;
    // The last argument makes stb_image give four channels whatever the file holds, which the copy
    // into the raster relies on. The pointer frees its pixels however the function ends.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> loaded(
        stbi_load(file.c_str(), &width, &height, nullptr, Raster::RGBA), &stbi_image_free);
    if (!loaded) {
        throw BakeError(file, "is not a picture that can be read");
    }
    Drawing drawing{.name = PREFIX + file.stem().string(), .file = file, .pixels = Raster(width, height)};
    std::copy_n(loaded.get(), drawing.pixels.bytes.size(), drawing.pixels.bytes.begin());
    // Photographs may have soft edges, and the atlas holds its pixels premultiplied.
    for (std::size_t index = 0; index < drawing.pixels.bytes.size(); index += Raster::RGBA) {
        std::uint8_t* pixel = &drawing.pixels.bytes[index];
        for (int channel = 0; channel < Raster::ALPHA; ++channel) {
            // Adding half of 255 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255
            // = 101, where plain division gives 100. Full alpha leaves a channel as it was.
            pixel[channel] = (pixel[channel] * pixel[Raster::ALPHA] + UINT8_MAX / 2) / UINT8_MAX;
        }
    }
    return drawing;
}

}  // namespace

void BakeCoursePictures(const Path& content, const Path& list, std::span<const Path> files) {
    std::vector<Drawing> drawings;
    for (const Path& file : files) {
        drawings.push_back(Load(file));
    }
    WriteAtlas(content, list, drawings);
}

}  // namespace vantorel
