#pragma once

#include <filesystem>
#include <span>

// Each bake writes its pictures into the content folder and a list of its pages, which BakeIndex joins.
namespace vantorel {

struct Drawing;

using Path = std::filesystem::path;

/// Packs drawings onto pages in "atlas/<the list's stem>", each page in four sizes.
void BakeAtlas(const Path& content, const Path& list, std::span<const Path> files);
void WriteAtlas(const Path& content, const Path& list, std::span<const Drawing> drawings);

/// Makes each drawing a picture of its own in "textures", not premultiplied.
void BakeTextures(const Path& content, const Path& list, std::span<const Path> files);

/// Fails when two sprites have one name.
void BakeIndex(const Path& index, std::span<const Path> lists);

}  // namespace vantorel
