#pragma once

#include <algorithm>
#include <string_view>

namespace vantorel {

// A saved value that the game cannot have written is logged and deleted at launch, so that no reader ever meets it.

void DropDamaged(std::string_view key);

/// Both ends are allowed.
void DropUnlessWithin(std::string_view key, int lowest, int highest);

template <class List>
void DropUnlessIndexOf(std::string_view key, const List& list) {
    DropUnlessWithin(key, 0, std::max(static_cast<int>(list.size()) - 1, 0));
}

}  // namespace vantorel
