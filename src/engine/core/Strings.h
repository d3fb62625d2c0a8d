#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

/// What Trim, IsBlank and Words take for white space.
inline constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view Trim(std::string_view text);

/// Empty or only white space.
bool IsBlank(std::string_view text);

/// Keeps empty pieces: a text with n separators has n + 1 of them.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// The whole text as a finite number, with "." as the decimal point whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    return value;
}

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace vantorel
