#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace vantorel {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

/// -1 when the list doesn't hold the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::ranges::find(list, value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// The entries that pass a test, which may also be one of their methods or fields.
template <class T, class Test>
std::vector<T*> Where(const std::vector<T*>& list, Test test) {
    std::vector<T*> passed;
    std::ranges::copy_if(list, std::back_inserter(passed), test);
    return passed;
}

/// As Where, but the whole list when no entry passes.
template <class T, class Test>
std::vector<T*> Preferring(const std::vector<T*>& list, Test test) {
    const std::vector<T*> passed = Where(list, test);
    return passed.empty() ? list : passed;
}

/// Null when no entry passes.
template <class T, class Test>
T* FirstWhere(const std::vector<T*>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : *found;
}

template <class T>
T* FindByName(const std::vector<T*>& list, std::string_view name) {
    return FirstWhere(list, [name](const T* entry) { return entry->name == name; });
}

/// Null for an empty list.
template <class T>
T* RandomMember(const std::vector<T*>& list) {
    return list.empty() ? nullptr : Random::I->Pick(list);
}

}  // namespace vantorel
