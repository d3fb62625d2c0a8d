#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of a scoped enumeration's values from 0 to 63, as the compiler spells them.
namespace vantorel {
namespace detail {

inline constexpr std::size_t MOST_ENUM_VALUES = 64;

template <auto VALUE>
constexpr auto SpellEnumValue() {
    // Ends in "VALUE = Outer::Name]", or in "VALUE = (Outer)7]" for a number without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t cut = text.find_last_of(":)");
    return text[cut] == ':' ? text.substr(cut + 1) : std::string_view();
}

template <class Enum>
inline constexpr auto ENUM_NAMES = []<std::size_t... VALUES>(std::index_sequence<VALUES...>) {
    return std::array{SpellEnumValue<static_cast<Enum>(VALUES)>()...};
}
(std::make_index_sequence<MOST_ENUM_VALUES>());

}  // namespace detail

/// Empty for a number without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::MOST_ENUM_VALUES ? detail::ENUM_NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (std::size_t index = 0; index < detail::MOST_ENUM_VALUES; ++index) {
        if (!detail::ENUM_NAMES<Enum>[index].empty()) {
            values.push_back(static_cast<Enum>(index));
        }
    }
    return values;
}

/// Exact and case-sensitive.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < detail::MOST_ENUM_VALUES && !name.empty(); ++index) {
        if (detail::ENUM_NAMES<Enum>[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

}  // namespace vantorel
