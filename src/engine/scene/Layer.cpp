/*
 * Turns layer names into small indices into one shared list, where a new name takes the next place
 * when it is first used.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace vantorel {
namespace {

constexpr std::size_t MOST_LAYERS = 32;

// A deque leaves its elements in place as it grows at the end, so views that Name() gave out stay
// valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    index = static_cast<std::uint8_t>(std::ranges::find(names, name) - names.begin());
    // With 32 names listed, a known one is found at 31 at the latest, so 32 means a new name
    // without room.
    if (index == MOST_LAYERS) {
        throw std::length_error("There are too many layers to add " + std::string(name));
    }
    if (index == names.size()) {
        names.emplace_back(name);
    }
}

std::string_view Layer::Name() const {
    return Names()[index];
}

}  // namespace vantorel
