/*
 * Reorders a day-first date into ISO form, so "31.01.2026" is parsed as "2026-01-31T00:00:00".
 */
#include "game/data/definitions/PassSO.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace vantorel {

std::optional<LocalTime> PassSO::ParseEndTime(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, '.');
    // The length check also turns away unpadded dates such as "1.2.2026".
    if (pieces.size() != 3 || text.size() != std::string_view("dd.MM.yyyy").size()) {
        return std::nullopt;
    }
    return ParseLocalTime(fmt::format("{}-{}-{}T00:00:00", pieces[2], pieces[1], pieces[0]));
}

}  // namespace vantorel
