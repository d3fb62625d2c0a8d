/*
 * Reads the looks of a table's entries, resolving colour names through the "palette.json" beside
 * it. A look is a line of words: family, pattern, then colours. AllOf refuses a look without
 * colours, which lets Accent count on a first one.
 */
#include "Look.h"

#include <sstream>

#include "JsonFile.h"

namespace vantorel {
namespace {

/// For the accent of a look that has only one colour.
constexpr float OWN_SHADE = 0.7f;

// Skips the leading sign: "#FF8000" gives 1, 128/255 and 0.
glm::vec3 ParseColor(const std::string& text) {
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return glm::vec3(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0f;
}

}  // namespace

std::vector<Look> Look::AllOf(const std::filesystem::path& table) {
    const nlohmann::json colors = ReadJson(table.parent_path() / "palette.json");
    std::vector<Look> looks;
    for (const nlohmann::json& entry : ReadJson(table)) {
        if (!entry.contains("look")) {
            continue;
        }
        Look& look = looks.emplace_back(Look{table, entry.value("name", ""), entry.value("rarity", "")});
        std::istringstream words(entry.value("look", ""));
        words >> look.family >> look.pattern;
        for (std::string color; words >> color;) {
            if (!colors.contains(color)) {
                look.Fail(fmt::format("there is no colour \"{}\"", color));
            }
            look.palette.push_back(ParseColor(colors.at(color)));
        }
        // Also catches a missing family or pattern, since the colours come last.
        if (look.palette.empty()) {
            look.Fail("\"look\" needs a family, a pattern and at least one colour");
        }
    }
    return looks;
}

glm::vec3 Look::Accent(std::size_t index) const {
    // Accents cycle through the colours after the first: with three colours, indices 0, 1 and 2
    // give palette entries 1, 2 and 1.
    return palette.size() > 1 ? palette[1 + index % (palette.size() - 1)] : palette[0] * OWN_SHADE;
}

void Look::Fail(std::string_view problem) const {
    throw BakeError(table, fmt::format("{}: {}", name, problem));
}

}  // namespace vantorel
