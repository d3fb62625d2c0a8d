#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the folders on the way. False when not all of it was written.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace vantorel
