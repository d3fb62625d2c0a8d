#pragma once

#include <filesystem>

namespace vantorel {

/// Writes the glyphs' distance fields as "glyphs.png" and their metrics and kerning as "metrics.json".
void BakeFont(const std::filesystem::path& folder, const std::filesystem::path& latinFile,
              const std::filesystem::path& cyrillicFile);

}  // namespace vantorel
