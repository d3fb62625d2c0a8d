#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace vantorel {

/// An entry of a table of cosmetics, as far as its pictures depend on it.
struct Look {
    /// The entries of a table that have a look, with the colours of "palette.json" beside it.
    static std::vector<Look> AllOf(const std::filesystem::path& table);

    /// The palette, over and over.
    glm::vec3 Color(std::size_t index) const { return palette[index % palette.size()]; }

    /// The colours after the main one, over and over.
    glm::vec3 Accent(std::size_t index = 0) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    std::filesystem::path table;
    std::string name;
    std::string rarity;
    std::string family;
    std::string pattern;
    std::vector<glm::vec3> palette;
};

}  // namespace vantorel
