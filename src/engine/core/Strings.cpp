/*
 * Cuts, changes and converts text held as bytes. Trim, Split and Words return views into the
 * caller's text, which must outlive them, while the other conversions return new strings.
 * DecodeUtf8 repeats TakeCharacter until the text is used up, and EncodeUtf8 reads the same table
 * of lowest characters to choose a length.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vantorel {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

/// By the number of bytes that follow the first: the lowest character that needs them, and the first byte's mark.
constexpr std::array<char32_t, 4> LOWEST_CHARACTER = {0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> LEAD_MARK = {0, 0xC0, 0xE0, 0xF0};

// Removes one character from the front of `text`, which must not be empty. At least one byte goes
// each time, so the loop in DecodeUtf8 ends.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xC3 starts with two, and none means ASCII.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) {
        return REPLACEMENT_CHARACTER;
    }
    // Keeps the payload of the first byte. For 0xC3 0xA9 that is 3, and the loop then makes 3 << 6
    // | 0x29 = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in `text`, as it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT_CHARACTER;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // The lower bound rejects overlong forms: 0xC0 0x80 decodes to 0, which needs only one byte.
    const bool isValid = character >= LOWEST_CHARACTER[length - 1] && character <= LAST_CHARACTER && !isSurrogate;
    return isValid ? character : REPLACEMENT_CHARACTER;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t cut = text.find(separator); cut != text.npos; cut = text.find(separator)) {
        pieces.push_back(text.substr(0, cut));
        // Drops the separator too; what remains after the last one is the final piece, even if
        // empty.
        text.remove_prefix(cut + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // The view is trimmed before each round, so it starts with a word and the piece taken is never
    // empty.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
    }
    return words;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        letter = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    }
    return upper;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // Searching on after the inserted text keeps a `with` that contains `what` from being replaced
    // again without end. An empty `what` changes nothing.
    for (std::size_t at = text.find(what); at != text.npos && !what.empty(); at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters.push_back(TakeCharacter(text));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // The last entry not above the character gives the count of following bytes: 0xE9 lies
        // between 0x80 and 0x800, so one follows and the bytes are 0xC3 0xA9.
        auto following = std::ranges::upper_bound(LOWEST_CHARACTER, character) - LOWEST_CHARACTER.begin() - 1;
        text.push_back(static_cast<char>(LEAD_MARK[following] | character >> (6 * following)));
        while (following-- > 0) {
            text.push_back(static_cast<char>(0x80 | (character >> (6 * following) & 0x3F)));
        }
    }
    return text;
}

}  // namespace vantorel
