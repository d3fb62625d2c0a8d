#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace vantorel {

/// Why a file could not be baked, in one line that names it.
class BakeError final : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, std::string_view problem)
        : runtime_error(fmt::format("{}: {}", file.string(), problem)) {}
};

}  // namespace vantorel
