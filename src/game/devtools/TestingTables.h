#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/EconomyTables.h"

namespace vantorel {

/// The economy tables that the economy tester edits as text, and the checks a text must pass before it replaces one.
struct TestingTable {
    /// Of the preferences that hold the edited text.
    std::string_view key;
    std::vector<int> EconomyTables::*table;
    int least = 0;
    int most = 0;
    /// The first entry may be 0 although `least` is more.
    bool firstMayBeZero = false;

    /// As many entries as the built-in table has, each a whole number within bounds; otherwise what is wrong.
    struct Parsed {
        std::vector<int> values;
        std::string problem;
    };
    Parsed Parse(std::string_view text) const;

    /// The built-in table's length.
    std::size_t Length() const;

    static std::string Join(const std::vector<int>& values);
};

inline constexpr int TESTING_TABLE_COUNT = 5;

/// In the order of the tester's inputs.
extern const TestingTable TESTING_TABLES[TESTING_TABLE_COUNT];

/// Each table with a saved text that passes its checks takes it; a bad one is logged once and left as it is.
void ApplySavedTestingTables(EconomyTables& tables);

}  // namespace vantorel
