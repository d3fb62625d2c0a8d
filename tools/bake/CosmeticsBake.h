#pragma once

#include "SpriteBake.h"

namespace vantorel {

/// Draws the picture of each entry of a table in "<assets>/definitions" from its look, onto pages in
/// "atlas/<the list's stem>". Balls also get their skins, in "textures/balls".
void BakeCosmetics(const Path& content, const Path& list, const Path& table);

}  // namespace vantorel
