#pragma once

#include "SpriteBake.h"

namespace vantorel {

/// Packs the pictures that the game rendered of its courses onto atlas pages; "forest_e1.png" is the sprite
/// "level_forest_e1".
void BakeCoursePictures(const Path& content, const Path& list, std::span<const Path> files);

}  // namespace vantorel
