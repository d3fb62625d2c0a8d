/*
 * Reads economy tables from comma-separated text and puts them in place of the built-in ones. Each
 * entry of TESTING_TABLES joins a save key to a member of EconomyTables and its bounds.
 * ApplySavedTestingTables runs every saved text through Parse and replaces a table only if no
 * problem is reported.
 */
#include "game/devtools/TestingTables.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/SaveFile.h"

namespace vantorel {

const TestingTable TESTING_TABLES[TESTING_TABLE_COUNT] = {
    {"testing_chancesForNewClubByChestRarity", &EconomyTables::chancesForNewClubByChestRarity, 1, 100},
    {"testing_chancesForNewClubRarity", &EconomyTables::chancesForNewClubRarity, 1, 100},
    {"testing_chancesForChestSlotRarity", &EconomyTables::chancesForChestSlotRarity, 1, 100},
    {"testing_rarityUpsByChestRarity", &EconomyTables::rarityUpsByChestRarity, 0, 4},
    {"testing_clubPartsToLevelUp", &EconomyTables::clubPartsToLevelUp, 1, 100000, true},
};

std::size_t TestingTable::Length() const {
    // Measured on a newly built EconomyTables, so tables that were already replaced do not affect
    // the result.
    return (EconomyTables().*table).size();
}

// Stops at the first bad piece, with the values before it still in the result. Callers must
// therefore test `problem` before they use `values`.
TestingTable::Parsed TestingTable::Parse(std::string_view text) const {
    Parsed parsed;
    for (const std::string_view piece : Split(text, ',')) {
        const std::optional<int> value = ParseNumber<int>(Trim(piece));
        if (!value) {
            parsed.problem = fmt::format("\"{}\" is not a whole number", Trim(piece));
            return parsed;
        }
        // Only the first entry gets this exception. For the club parts, "0,5,10" passes the
        // bounds, but "5,0,10" fails because 0 is not from 1 to 100000.
        const bool mayBeZero = firstMayBeZero && parsed.values.empty() && *value == 0;
        if (!mayBeZero && (*value < least || *value > most)) {
            parsed.problem = fmt::format("{} is not from {} to {}", *value, least, most);
            return parsed;
        }
        parsed.values.push_back(*value);
    }
    // The count comes last, so a bad number is reported ahead of a wrong length.
    if (parsed.values.size() != Length()) {
        parsed.problem = fmt::format("{} numbers, not {}", Length(), parsed.values.size());
    }
    return parsed;
}

std::string TestingTable::Join(const std::vector<int>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}

void ApplySavedTestingTables(EconomyTables& tables) {
    for (const TestingTable& table : TESTING_TABLES) {
        if (!SaveFile::I->Has(table.key)) {
            continue;
        }
        const std::string text(SaveFile::I->GetString(table.key));
        TestingTable::Parsed parsed = table.Parse(text);
        if (!parsed.problem.empty()) {
            Log::Info("The saved table {} \"{}\" is ignored: {}", table.key, text, parsed.problem);
            // A rejected text leaves its own table alone and does not keep the remaining ones from
            // being applied.
            continue;
        }
        tables.*table.table = std::move(parsed.values);
    }
}

}  // namespace vantorel
