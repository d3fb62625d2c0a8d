/*
 * Converts between moments, the device's wall clock, saved numbers and text. The C library's
 * calendar only knows whole seconds, so ToLocal takes just the zone's offset from it and adds that
 * to the full ticks. FromLocal reverses this by trying offsets, and FromBinary relies on it for
 * zoneless numbers.
 */
#include "engine/core/DateTime.h"

#include <array>
#include <ctime>

namespace vantorel {
namespace {

using namespace std::chrono;

constexpr DateTime FIRST_MOMENT = sys_days(year(1) / January / 1);
constexpr DateTime END_OF_TIME = sys_days(year(10000) / January / 1);
constexpr std::uint64_t LOCAL_MARK = 1ULL << 63;
constexpr std::uint64_t UTC_MARK = 1ULL << 62;

std::time_t WholeSeconds(TimeSpan sinceEpoch) {
    // Rounds down rather than toward zero, so half a second before 1970 belongs to second -1, not
    // 0.
    return floor<seconds>(sinceEpoch).count();
}

std::tm Calendar(TimeSpan sinceEpoch) {
    const std::time_t time = WholeSeconds(sinceEpoch);
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return calendar;
}

std::string Format(TimeSpan sinceEpoch, const char* pattern) {
    const std::tm calendar = Calendar(sinceEpoch);
    std::array<char, 128> text{};
    // strftime returns the length, or 0 if the result does not fit, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
    return round<TimeSpan>(duration<double>(seconds));
}

double ToSeconds(TimeSpan span) {
    return duration<double>(span).count();
}

LocalTime ToLocal(DateTime moment) {
    const std::time_t time = WholeSeconds(moment.time_since_epoch());
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return LocalTime(moment.time_since_epoch() + seconds(calendar.tm_gmtoff));
}

DateTime FromLocal(LocalTime time) {
    // The zone's offset may change near this time. Where the hour comes twice, or never, the later moment is taken.
    const DateTime asIfUtc(time.time_since_epoch());
    const auto withOffsetOf = [asIfUtc](DateTime moment) {
        return asIfUtc - (ToLocal(moment).time_since_epoch() - moment.time_since_epoch());
    };
    const DateTime afterChange = withOffsetOf(asIfUtc + days(1));
    // If clocks jump from 2:00 to 3:00 as the offset goes from 1 to 2 hours, 2:30 never comes. The
    // later offset gives 0:30 UTC, which reads 1:30 and fails the test; the earlier one gives 1:30
    // UTC, which reads 3:30.
    return ToLocal(afterChange) == time ? afterChange : withOffsetOf(asIfUtc - days(1));
}

year_month_day DateOf(LocalTime time) {
    return year_month_day(floor<days>(time));
}

LocalTime StartOfDay(LocalTime time) {
    return floor<days>(time);
}

std::int64_t ToBinary(DateTime moment) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>((moment - FIRST_MOMENT).count()) | LOCAL_MARK);
}

std::optional<DateTime> FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    // The mask drops both marks. The 62 bits left can reach past the year 9999 but cannot overflow
    // the sum, so the check below can refuse them.
    const DateTime moment = FIRST_MOMENT + TimeSpan(bits & (UTC_MARK - 1));
    if (moment >= END_OF_TIME) {
        return std::nullopt;
    }
    return (bits & (LOCAL_MARK | UTC_MARK)) != 0 ? moment : FromLocal(LocalTime(moment.time_since_epoch()));
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    constexpr const char* PATTERN = "%Y-%m-%dT%H:%M:%S";
    std::tm calendar{};
    if (!strptime(std::string(text).c_str(), PATTERN, &calendar)) {
        return std::nullopt;
    }
    // timegm applies no time zone, and carries a day such as 30 February over into March.
    const LocalTime time{seconds(timegm(&calendar))};
    // Writing it back shows up trailing text and days such as 30 February.
    return FormatLocal(time, PATTERN) == text ? std::optional(time) : std::nullopt;
}

std::string FormatLocal(LocalTime time, const char* pattern) {
    return Format(time.time_since_epoch(), pattern);
}

std::string FormatUtc(DateTime moment, const char* pattern) {
    return Format(moment.time_since_epoch(), pattern);
}

}  // namespace vantorel
