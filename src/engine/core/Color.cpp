/*
 * Packs the hex digits into one 32-bit number and splits it into four channels.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace vantorel {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Opaque by default: "#FF8000" becomes 0xFF8000FF, with red in the top byte either way.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace vantorel
