#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

std::string EncodeBase64(std::string_view bytes);

/// Skips white space. None for a text that isn't padded base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Writes every byte but letters, digits and "-._~" as "%XX".
std::string EscapeUrl(std::string_view text);

}  // namespace vantorel
