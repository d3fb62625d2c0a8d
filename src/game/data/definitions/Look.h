#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace vantorel {

/// The few words from which an item is drawn: a shape, what decorates it, and its colours, the main one first.
struct Look {
    std::string family;
    std::string pattern;
    std::vector<Color> palette;

    bool operator==(const Look&) const = default;
};

}  // namespace vantorel
