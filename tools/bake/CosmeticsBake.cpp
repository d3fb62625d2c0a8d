/*
 * Turns each entry of a cosmetics table into a picture and hands the pictures to WriteAtlas
 * together. Draw puts the family's SVG into a shared template and fills the template's blanks as
 * plain text, and only then is the result parsed and rendered. For the "balls" table the rendered
 * pixels are then painted under, and a skin is written for each look.
 */
#include "CosmeticsBake.h"

#include <fstream>
#include <iterator>

#include "BakeError.h"
#include "BallSkin.h"
#include "Drawing.h"

namespace vantorel {
namespace {

/// How many of {color0}, {color1} and so on a drawing may use.
constexpr int COLORS = 5;

std::string Read(const Path& file, const Look& look) {
    std::ifstream stream(file);
    if (!stream) {
        look.Fail(fmt::format("the look \"{} {}\" has no {}", look.family, look.pattern, file.string()));
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What the root of a drawing holds.
std::string Inside(const std::string& svg) {
    // Searching for the bracket from "<svg" on skips an XML declaration, and the last closing tag
    // is taken so that nested svg elements stay whole.
    const std::size_t first = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(first, svg.rfind("</svg>") - first);
}

// The search resumes behind the inserted value, so a value that contains the blank is not filled
// again without end.
void Fill(std::string& text, std::string_view blank, std::string_view value) {
    for (std::size_t at = text.find(blank); at != text.npos; at = text.find(blank, at + value.size())) {
        text.replace(at, blank.size(), value);
    }
}

std::string Hex(glm::vec3 color) {
    // Adding a half rounds to the nearest byte: 0.5 gives 128, written as 80.
    const glm::ivec3 bytes(color * 255.0f + 0.5f);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.x, bytes.y, bytes.z);
}

/// Puts the drawing of an item's family into the frame that all share, and colours it.
Drawing Draw(const Look& look) {
    const Path assets = look.table.parent_path().parent_path();
    const Path kind = look.table.stem();
    const std::string stem = kind == "hats" ? look.family + "_" + look.pattern : look.family;
    const Path family = assets / "cosmetics" / kind / (stem + ".svg");
    const Path particle = assets / "art/particles" / ("particle_" + look.pattern + ".svg");
    const bool hasParticles = kind == "trails" || kind == "hole_effects";

    std::string svg = Read(assets / "cosmetics/picture.svg", look);
    // The drawings go in first, because the blanks inside them are filled by the calls below.
    Fill(svg, "{family}", Inside(Read(family, look)));
    Fill(svg, "{particle}", hasParticles ? Inside(Read(particle, look)) : "");
    Fill(svg, "{rarity}", look.rarity);
    Fill(svg, "{pattern}", look.pattern);
    for (int index = 0; index < COLORS; ++index) {
        Fill(svg, fmt::format("{{color{}}}", index), Hex(look.Color(index)));
    }
    return Drawing::OfText(svg, look.name, family);
}

}  // namespace

void BakeCosmetics(const Path& content, const Path& list, const Path& table) {
    const Path skins = content / "textures/balls";
    std::vector<Drawing> pictures;
    for (const Look& look : Look::AllOf(table)) {
        Drawing& picture = pictures.emplace_back(Draw(look));
        if (table.stem() == "balls") {
            const BallSkin skin(look);
            skin.PaintUnder(picture.pixels);
            std::filesystem::create_directories(skins);
            skin.Unrolled().WritePng(skins / (look.name + ".png"));
        }
    }
    WriteAtlas(content, list, pictures);
}

}  // namespace vantorel
