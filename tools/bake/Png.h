#pragma once

#include <optional>
#include <string>

#include "Raster.h"

namespace vantorel {

/// The bytes of a PNG file at zlib's highest level. A picture that is opaque throughout drops its alpha channel,
/// which the game's decoder fills in again; either way the pixels read back as they were. None when zlib fails.
std::optional<std::string> EncodePng(const Raster& raster);

}  // namespace vantorel
