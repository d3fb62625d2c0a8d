#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/gl/Bitmap.h"

namespace vantorel {

/// Reads a PNG from its file a piece at a time and halves it `halvings` times as its rows come in, each time as
/// Bitmap::Halved does, so that only the result is ever held whole: a page wanted at half its size costs a quarter of
/// the memory of the whole decoded. That holds for 8-bit grey, RGB and RGBA without interlacing, which is all the bake
/// writes; any other PNG is decoded whole first. None for a file that is missing, cut short or no picture.
std::optional<Bitmap> ReadPngHalved(const std::filesystem::path& path, int halvings);

}  // namespace vantorel
