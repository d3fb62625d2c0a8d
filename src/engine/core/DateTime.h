#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

/// A length of time in ticks of 100 ns. Converts from std::chrono's hours, minutes and so on.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment, the same all over the world.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// What a calendar and a wall clock show. Adding days to this keeps the hour when the clocks change.
using LocalTime = std::chrono::local_time<TimeSpan>;

TimeSpan FromSeconds(double seconds);
double ToSeconds(TimeSpan span);

/// Conversions in the device's time zone.
LocalTime ToLocal(DateTime moment);
DateTime FromLocal(LocalTime time);

/// The calendar day of a local time, and the midnight that began it.
std::chrono::year_month_day DateOf(LocalTime time);
LocalTime StartOfDay(LocalTime time);

/// The saved form of a moment: its UTC ticks since 0001-01-01 with bit 63 set, which marks a local time.
std::int64_t ToBinary(DateTime moment);

/// Also reads the forms marked as UTC and as zoneless. None for a number outside the years 1 to 9999.
std::optional<DateTime> FromBinary(std::int64_t binary);

/// Reads "2026-03-11T15:00:00".
std::optional<LocalTime> ParseLocalTime(std::string_view text);

/// Formats to whole seconds with a strftime pattern, such as "%Y-%m-%d".
std::string FormatLocal(LocalTime time, const char* pattern);
std::string FormatUtc(DateTime moment, const char* pattern);

}  // namespace vantorel
