/*
 * Loads the typeface in two steps. The constructor reads the metrics, which is enough to measure
 * text, while the fields are decoded in the background after Prepare and become a texture in the
 * first DistanceTexture call.
 */
#include "engine/render/flat/Font.h"

#include <nlohmann/json.hpp>

#include "engine/render/gl/PngFile.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

constexpr std::string_view METRICS_ADDRESS = "font/metrics.json";
constexpr std::string_view FIELDS_ADDRESS = "font/glyphs.png";
constexpr float KERNING_PER_EM = 1000;

Vec2 ReadVec2(const nlohmann::json& numbers, int first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

}  // namespace

Font::Font() : Service(this) {
    try {
        Read(Content::I->ReadJson(METRICS_ADDRESS));
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: damaged ({})", METRICS_ADDRESS, error.what()));
    }
}

void Font::Read(const nlohmann::json& metrics) {
    const float em = metrics.at("em");
    const Vec2 pageSize = ReadVec2(metrics.at("size"));
    // Already in ems, unlike the lengths that are divided by `em`.
    capHeight = metrics.at("capHeight");
    spread = metrics.at("spread").get<float>() / em;
    for (const nlohmann::json& entry : metrics.at("glyphs")) {
        const Vec2 corner = ReadVec2(entry.at("corner"));
        const Vec2 place = ReadVec2(entry.at("rect"));
        const Vec2 size = ReadVec2(entry.at("rect"), 2);
        const Vec2 across{size.x, 0};
        const Vec2 down{0, size.y};
        // `corner` is the top left with y up, while v runs down the page. A corner of (2, 30) and
        // a size of (20, 40) reach from (2, -10) to (22, 30) before the division.
        glyphs[entry.at("character").get<int>()] = {
            .advance = entry.at("advance").get<float>() / em,
            .rect = {(corner - down) / em, (corner + across) / em},
            .uv = {(place + down) / pageSize, (place + across) / pageSize},
        };
    }
    const std::vector<int> list = metrics.at("kerning");
    // Triples of first character, second character and thousandths of an em: -50 becomes -0.05.
    // They must come sorted by pair, because Kerning searches by halves and nothing here sorts
    // them.
    for (std::size_t index = 0; index + 2 < list.size(); index += 3) {
        kerning.emplace_back(Pair(list[index], list[index + 1]), list[index + 2] / KERNING_PER_EM);
    }
}

const Glyph& Font::GlyphOf(char32_t character) const {
    const auto found = glyphs.find(character);
    // The metrics must hold a question mark, or `at` throws.
    return found == glyphs.end() ? glyphs.at(U'?') : found->second;
}

float Font::Kerning(char32_t first, char32_t second) const {
    const Pair pair{first, second};
    const auto found = std::ranges::lower_bound(kerning, pair, {}, &std::pair<Pair, float>::first);
    return found != kerning.end() && found->first == pair ? found->second : 0;
}

void Font::Prepare() {
    if (!texture.IsLive() && !decoding) {
        // The path is found here, on the caller's thread, before the task starts.
        decoding = std::make_unique<BackgroundTask<std::optional<Bitmap>>>(
            [path = Content::I->PathOf(FIELDS_ADDRESS)] { return ReadPngHalved(path, 0); });
    }
}

const Texture& Font::DistanceTexture() {
    if (texture.IsLive()) {
        return texture;
    }
    Prepare();
    const std::optional<Bitmap> fields = decoding->Take();
    // Dropped before the check, so that a call after a failure decodes anew.
    decoding.reset();
    if (!fields) {
        throw ContentError(fmt::format("{}: missing, or not a picture", FIELDS_ADDRESS));
    }
    texture = Texture(*fields, {.isRedOnly = true});
    return texture;
}

}  // namespace vantorel
