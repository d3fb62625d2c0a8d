#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

inline constexpr std::size_t MOST_UNZIPPED_BYTES = 32 << 20;

std::string Gzip(std::string_view bytes);

/// None for data that is damaged or cut short, or that would grow beyond `mostBytes`.
std::optional<std::string> Gunzip(std::string_view zipped, std::size_t mostBytes = MOST_UNZIPPED_BYTES);

}  // namespace vantorel
