/*
 * Writes whole numbers with their digits grouped for reading.
 */
#include "engine/core/NumberFormat.h"

namespace vantorel {

std::string GroupDigits(std::int64_t value, char separator) {
    constexpr int GROUP = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right and stops before the first digit, so -123 gets no separator after its
    // sign.
    for (int at = static_cast<int>(text.size()) - GROUP; at > firstDigit; at -= GROUP) {
        text.insert(at, 1, separator);
    }
    return text;
}

}  // namespace vantorel
