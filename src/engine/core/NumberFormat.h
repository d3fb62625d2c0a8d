#pragma once

#include <cstdint>
#include <string>

namespace vantorel {

/// Digits in groups of three: -1234567 gives "-1 234 567".
std::string GroupDigits(std::int64_t value, char separator = ' ');

}  // namespace vantorel
