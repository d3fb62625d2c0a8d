/*
 * Writes a moment as local ISO 8601 text with its offset, and reads such text back. Both
 * directions split the text into whole seconds, a fraction and an offset, with a helper for each
 * of the last two. The fraction is kept to seven digits, one unit of the last digit being one
 * TimeSpan tick.
 */
#include "game/data/chests/IsoTime.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace vantorel {
namespace {

using namespace std::chrono;

constexpr const char* WHOLE_SECONDS_PATTERN = "%Y-%m-%dT%H:%M:%S";
constexpr std::size_t WHOLE_SECONDS_LENGTH = std::string_view("2026-03-14T18:05:09").size();
constexpr std::size_t OFFSET_LENGTH = std::string_view("+01:00").size();
constexpr std::size_t FRACTION_DIGITS = 7;

std::string FormatFraction(TimeSpan fraction) {
    std::string text = fmt::format(".{:0{}}", fraction.count(), FRACTION_DIGITS);
    // Trims zeros from the end, and the point too if nothing else is left: 2500000 ticks give
    // ".25", and 0 gives an empty text.
    text.erase(text.find_last_not_of(".0") + 1);
    return text;
}

std::string FormatOffset(minutes offset) {
    // Splits off the sign, so that minus 30 minutes, whose hour is 0, still comes out as "-00:30".
    const hh_mm_ss parts(offset);
    return fmt::format("{}{:02}:{:02}", parts.is_negative() ? '-' : '+', parts.hours().count(),
                       parts.minutes().count());
}

std::optional<TimeSpan> ParseFraction(std::string_view text) {
    if (text.empty()) {
        return TimeSpan::zero();
    }
    if (!text.starts_with('.')) {
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    // Pads or cuts to whole ticks: "25" becomes "2500000", and digits after the seventh are
    // dropped.
    digits.resize(FRACTION_DIGITS, '0');
    const auto ticks = ParseNumber<unsigned>(digits);
    return ticks ? std::optional(TimeSpan(*ticks)) : std::nullopt;
}

std::optional<minutes> ParseOffset(std::string_view text) {
    if (text == "Z") {
        return minutes::zero();
    }
    // The size test must come before text[3] is read. The caller passes text that starts with +, -
    // or Z, so refusing a longer text with Z leaves only the two signs.
    if (text.size() != OFFSET_LENGTH || text.front() == 'Z' || text[3] != ':') {
        return std::nullopt;
    }
    const auto hour = ParseNumber<unsigned>(text.substr(1, 2));
    const auto minute = ParseNumber<unsigned>(text.substr(4));
    if (!hour || !minute) {
        return std::nullopt;
    }
    return (hours(*hour) + minutes(*minute)) * (text.front() == '-' ? -1 : 1);
}

}  // namespace

std::string FormatIsoTime(DateTime moment) {
    const LocalTime local = ToLocal(moment);
    // Rounding down keeps the fraction from being negative, even for a moment before the epoch.
    return FormatLocal(local, WHOLE_SECONDS_PATTERN) + FormatFraction(local - floor<seconds>(local)) +
           FormatOffset(round<minutes>(local.time_since_epoch() - moment.time_since_epoch()));
}

std::optional<DateTime> ParseIsoTime(std::string_view text) {
    const auto wholeSeconds = ParseLocalTime(text.substr(0, WHOLE_SECONDS_LENGTH));
    // The length must be checked before remove_prefix, which may not remove more than there is.
    if (!wholeSeconds || text.size() < WHOLE_SECONDS_LENGTH) {
        return std::nullopt;
    }
    text.remove_prefix(WHOLE_SECONDS_LENGTH);
    // Searched only after the date is removed, since the hyphens in the date would match too.
    const std::size_t offsetAt = text.find_first_of("+-Z");
    const auto fraction = ParseFraction(text.substr(0, offsetAt));
    if (!fraction) {
        return std::nullopt;
    }
    const LocalTime time = *wholeSeconds + *fraction;
    if (offsetAt == std::string_view::npos) {
        return FromLocal(time);
    }
    const auto offset = ParseOffset(text.substr(offsetAt));
    // Local time is ahead by the offset, so it is subtracted: 18:05:09+01:00 is 17:05:09 UTC.
    return offset ? std::optional(DateTime(time.time_since_epoch() - *offset)) : std::nullopt;
}

}  // namespace vantorel
