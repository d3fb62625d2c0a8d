#pragma once

#include "engine/core/DateTime.h"

namespace vantorel {

/// The device's local time with its offset, as "2026-03-14T18:05:09.25+01:00". A whole second has no fraction.
std::string FormatIsoTime(DateTime moment);

/// Also reads "Z" for the offset, and takes a text without one as the device's local time.
std::optional<DateTime> ParseIsoTime(std::string_view text);

}  // namespace vantorel
