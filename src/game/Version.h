/*
 * Holds the game's name and version as compile-time string constants.
 */
#pragma once

#include <string_view>

namespace vantorel {

inline constexpr std::string_view GAME_NAME = "Vantorel";
inline constexpr std::string_view GAME_VERSION = "0.1.0";

}  // namespace vantorel
