/*
 * Converts bytes to base64 and back, and escapes text for URLs. Both base64 directions push their
 * input into the low end of a bit buffer and take finished pieces from above the count bits still
 * waiting. Older bits stay in the buffer and are cut off when a piece is taken.
 */
#include "engine/platform/Encoding.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace vantorel {
namespace {

constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view LETTERS_AND_NUMERALS = DIGITS.substr(0, DIGITS.find('+'));
constexpr std::string_view URL_MARKS = "-._~";
constexpr int BYTE_BITS = 8;
constexpr int DIGIT_BITS = 6;
constexpr std::size_t GROUP_LENGTH = 4;
constexpr std::size_t MOST_PADDING = 2;

bool Holds(std::string_view set, char character) {
    return set.find(character) != std::string_view::npos;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << BYTE_BITS | byte;
        for (count += BYTE_BITS; count >= DIGIT_BITS; count -= DIGIT_BITS) {
            // There are 64 digits, so the remainder keeps exactly the lowest six bits.
            text += DIGITS[(bits >> (count - DIGIT_BITS)) % DIGITS.size()];
        }
    }
    if (count > 0) {
        // Fills the last digit with zero bits. "M" is 77: its upper six bits give 19, "T"; the two
        // left over, 01, become 16, "Q"; padding makes it "TQ==".
        text += DIGITS[(bits << (DIGIT_BITS - count)) % DIGITS.size()];
    }
    while (text.size() % GROUP_LENGTH != 0) {
        text += '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return Holds(WHITE_SPACE, character); });
    // For an empty text, or one of nothing but "=", the search gives npos and adding 1 wraps to 0.
    const std::size_t unpadded = digits.find_last_not_of('=') + 1;
    if (digits.size() % GROUP_LENGTH != 0 || digits.size() - unpadded > MOST_PADDING) {
        return std::nullopt;
    }
    digits.resize(unpadded);

    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char digit : digits) {
        // Padding was only cut from the end, so a "=" further in is not found here and fails the
        // whole text.
        const std::size_t value = DIGITS.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << DIGIT_BITS | value;
        count += DIGIT_BITS;
        if (count >= BYTE_BITS) {
            count -= BYTE_BITS;
            // The cast drops bits already used. "TQ==" gathers 12 bits, 1232; shifted by 4 that is
            // 77, "M", and the last four bits are ignored.
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (Holds(LETTERS_AND_NUMERALS, character) || Holds(URL_MARKS, character)) {
            escaped += character;
        } else {
            // Without the cast, a byte above 127 could be negative and print with a minus sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

}  // namespace vantorel
