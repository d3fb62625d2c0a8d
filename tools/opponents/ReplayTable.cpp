/*
 * Turns recorded rounds, or the rows of several databases, into one new database. Write and Merge
 * both gather their rows in memory, in the order of FILLED_COLUMNS, and pass them to WriteRows.
 * That fills a draft beside the target and renames it only once everything is in.
 */
#include "opponents/ReplayTable.h"

#include <fmt/format.h>

#include "engine/platform/Database.h"
#include "game/match/replay/ReplayCodec.h"

namespace vantorel::ReplayTable {
namespace {

constexpr char COLUMNS[] =
    "id INTEGER PRIMARY KEY, filename TEXT, lastUpdated INTEGER DEFAULT 0, levelName TEXT, spawnPosition INTEGER, "
    "shots INTEGER, club INTEGER, dataVersion TEXT, trophies INTEGER, playerName TEXT, data TEXT";
/// Small, since the bodies are a few kilobytes and the database ships with the game.
constexpr int PAGE_BYTES = 1024;

// Write lists its values in this order, the insert binds nine placeholders to it and Merge selects
// by it, so a new column has to enter all of these and COLUMNS. The id is left out, and SQLite
// numbers the rows afresh; ids from merged parts cannot clash.
constexpr char FILLED_COLUMNS[] =
    "filename, levelName, spawnPosition, shots, club, dataVersion, trophies, playerName, data";

void WriteRows(const std::filesystem::path& file, const std::vector<Database::Row>& rows) {
    const std::filesystem::path draft = file.string() + ".new";
    // A bare file name has an empty parent path, so it is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // In a draft left by an interrupted run, the tables would exist already and their creation
    // would fail.
    std::filesystem::remove(draft);
    {
        Database database(draft, Database::Access::ReadWrite);
        // A body spills over its page into pages of its own, and half of the last one is empty on average.
        database.Run(fmt::format("PRAGMA page_size = {}", PAGE_BYTES));
        // The page size comes before this because SQLite settles it when the first table is made.
        // A single transaction also spares a commit for each row.
        database.Transact([&] {
            database.Run(fmt::format("CREATE TABLE replays ({})", COLUMNS));
            database.Run(fmt::format("CREATE TABLE replays2 ({})", COLUMNS));
            database.Run("CREATE INDEX byLevel ON replays2 (levelName, shots)");
            for (const Database::Row& row : rows) {
                database.Run(fmt::format("INSERT INTO replays2 ({}) VALUES (?,?,?,?,?,?,?,?,?)", FILLED_COLUMNS), row);
            }
        });
    }
    // The database's scope has ended by now, and the draft lies in the target's own folder, so the
    // rename stays within one file system.
    std::filesystem::rename(draft, file);
}

}  // namespace

void Write(const std::filesystem::path& file, std::span<const ReplayV1> rounds) {
    std::vector<Database::Row> rows;
    for (const ReplayV1& round : rounds) {
        // The running index keeps names apart within a file: the third row, from spawn 2 on
        // forest_e1, is 2_forest_e1_2.
        rows.push_back({fmt::format("{}_{}_{}", round.spawnPositionIndex, round.levelName, rows.size()),
                        round.levelName, round.spawnPositionIndex, round.shots, round.club, ReplayV1::TYPE_NAME,
                        round.trophies, round.playerName, ReplayCodec::ToPackedText(round)});
    }
    WriteRows(file, rows);
}

void Merge(const std::filesystem::path& file, std::span<const std::filesystem::path> parts) {
    std::vector<Database::Row> rows;
    for (const std::filesystem::path& part : parts) {
        Database database(part, Database::Access::ReadOnly);
        std::ranges::move(database.Run(fmt::format("SELECT {} FROM replays2", FILLED_COLUMNS)),
                          std::back_inserter(rows));
    }
    WriteRows(file, rows);
}

}  // namespace vantorel::ReplayTable
