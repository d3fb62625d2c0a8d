#pragma once

#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Rect.h"
#include "engine/core/Service.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/render/gl/Texture.h"

namespace vantorel {

/// One character's shape. Lengths are in ems from the pen on the baseline.
struct Glyph {
    float advance = 0;

    /// Reaches Font::Spread beyond the shape; empty for a space.
    Rect rect;
    Rect uv;
};

/// The game's typeface, baked as distance fields. Only DistanceTexture needs GL.
class Font final : public Service<Font> {
public:
    /// Throws a ContentError.
    Font();

    /// A character that the font lacks is a question mark.
    const Glyph& GlyphOf(char32_t character) const;

    // In ems.
    float Kerning(char32_t first, char32_t second) const;
    float CapHeight() const { return capHeight; }

    /// The distance from an edge at which a field's value reaches 0 outside and 1 inside.
    float Spread() const { return spread; }

    /// Starts decoding the fields on a thread of its own, for DistanceTexture to find ready. Ask for it when text is
    /// laid out, shown or not.
    void Prepare();

    /// Whether DistanceTexture would not wait.
    bool IsReady() const { return texture.IsLive() || (decoding && decoding->IsDone()); }

    /// Waits for what Prepare began. Throws a ContentError.
    const Texture& DistanceTexture();

private:
    using Pair = std::pair<char32_t, char32_t>;

    void Read(const nlohmann::json& metrics);

    std::unordered_map<char32_t, Glyph> glyphs;

    /// Sorted.
    std::vector<std::pair<Pair, float>> kerning;
    float capHeight = 0;
    float spread = 0;
    Texture texture;

    /// None when the bytes are no picture.
    std::unique_ptr<BackgroundTask<std::optional<Bitmap>>> decoding;
};

}  // namespace vantorel
