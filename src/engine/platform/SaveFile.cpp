/*
 * Holds preferences and records in memory and carries changes to an SQLite file. Setters update a
 * table's entries and note the key in `changed`; Commit or Flush has BeginWrite copy those changes
 * into `underWay`, a background task writes them in one transaction, and FinishWrite collects the
 * result. Keys of a failed write return to `changed`. On opening, a damaged file is set aside
 * under a new name and a fresh one begun; if the file cannot be written, the game goes on with
 * what could be read.
 */
#include "engine/platform/SaveFile.h"

#include <array>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace vantorel {
namespace {

constexpr int FRAMES_BETWEEN_RETRIES = 60;

std::optional<int> AsInt(const Database::Value& value) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    // An integer outside the range of int counts as damaged: 3000000000 gives none, so the caller
    // gets its default.
    return integer && std::in_range<int>(*integer) ? std::optional<int>(*integer) : std::nullopt;
}

/// Only 1 is true; any other number is false.
std::optional<bool> AsBool(const Database::Value& value) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? std::optional(*integer == 1) : std::nullopt;
}

std::optional<float> AsFloat(const Database::Value& value) {
    if (const auto* real = std::get_if<double>(&value)) {
        // The comparison is also false for a NaN, which therefore counts as damaged, as infinity
        // does.
        return std::abs(*real) <= std::numeric_limits<float>::max() ? std::optional<float>(*real) : std::nullopt;
    }
    // A whole number is accepted too, so a key written by SetInt can be read as a float.
    return AsInt(value);
}

std::optional<std::string_view> AsText(const Database::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    // The view points into the stored entry, which is why it lasts only until that entry is
    // replaced.
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

/// An empty text is sound and means "no date".
std::optional<std::optional<DateTime>> AsDate(const Database::Value& value) {
    // The outer optional tells whether the value is sound, the inner one whether there is a date.
    // Dates are stored as the decimal text of their binary form.
    const auto text = AsText(value);
    if (text == "") {
        return std::optional<DateTime>();
    }
    const auto binary = ParseNumber<std::int64_t>(text.value_or(""));
    if (const auto date = binary ? FromBinary(*binary) : std::nullopt) {
        return date;
    }
    return std::nullopt;
}

// For save.db this gives save.db.damaged-1, or save.db.damaged-2 if that exists, so earlier
// damaged files are never overwritten.
std::filesystem::path UnusedNameForDamaged(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", path.string(), number);
        if (!std::filesystem::exists(name)) {
            return name;
        }
    }
}

/// The header of SQLite's write-ahead log: its kind, and a checksum over the first 24 bytes.
constexpr std::size_t LOG_HEADER_BYTES = 32;
constexpr std::uint32_t LOG_MAGIC = 0x377f0682;

/// SQLite drops a log whose header is damaged, and with it all that was written since the last checkpoint, without a
/// word. A header that is cut short was never finished, and the log then holds nothing.
bool IsLogHeaderDamaged(const std::filesystem::path& log) {
    std::array<unsigned char, LOG_HEADER_BYTES> header{};
    if (!std::ifstream(log, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size())) {
        return false;
    }
    // Joins four bytes into a number: 37 7f 06 82 read as big-endian gives 0x377f0682.
    const auto word = [&header](std::size_t at, bool isBigEndian) {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            value |= std::uint32_t{header[at + index]} << (8 * (isBigEndian ? 3 - index : index));
        }
        return value;
    };
    const std::uint32_t magic = word(0, true);
    if ((magic & ~1u) != LOG_MAGIC) {
        return true;
    }
    // The magic's last bit tells in which byte order the checksum reads the words.
    const bool isBigEndian = (magic & 1) != 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    // Both sums wrap at 32 bits, and each feeds the other, so the order matters. The words 1, 2,
    // 3, 4 give first 1 and second 3, then first 1 + 3 + 3 = 7 and second 3 + 4 + 7 = 14.
    for (std::size_t at = 0; at < 24; at += 8) {
        first += word(at, isBigEndian) + second;
        second += word(at + 4, isBigEndian) + first;
    }
    // The stored sums are big-endian whichever order the checksum used.
    return first != word(24, true) || second != word(28, true);
}

}  // namespace

template <class T, class Convert>
T SaveFile::Table::Read(std::string_view key, T fallback, Convert convert) const {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return fallback;
    }
    if (const auto value = convert(found->second.value)) {
        return *value;
    }
    // The flag is mutable so that a const read can set it. Set replaces the whole entry, so a new
    // value that is damaged is reported again.
    if (!std::exchange(found->second.isReported, true)) {
        Log::Error("The saved value \"{}\" is damaged; its default is used", key);
    }
    return fallback;
}

void SaveFile::Table::Set(std::string_view key, Database::Value value) {
    const auto found = entries.find(key);
    // Writing an equal value costs no disk write. The comparison includes the type, so the integer
    // 1 over the real 1.0 is a change.
    if (found == entries.end() || found->second.value != value) {
        changed.emplace(key);
        entries.insert_or_assign(std::string(key), Entry{std::move(value)});
    }
}

void SaveFile::Table::Delete(std::string_view key) {
    if (const auto found = entries.find(key); found != entries.end()) {
        // The key is copied before the entry is erased, because DeleteAll passes a view of that
        // entry's own key.
        changed.emplace(key);
        entries.erase(found);
    }
}

SaveFile::SaveFile() : Service(this) {}

// The lock is taken outside the try, so its failure leaves the constructor, while a
// std::runtime_error from opening ends in OpenReadOnly. Damage is set aside just once; a second
// failure is not retried.
SaveFile::SaveFile(const std::filesystem::path& folder) : Service(this), path(folder / "save.db"), lock(folder) {
    try {
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (!error.isDamage) {
                throw;
            }
            SetAside(error.what());
            Open();
        }
    } catch (const std::runtime_error& error) {
        Log::Error("{} cannot be written, so progress will not be kept: {}", path.string(), error.what());
        OpenReadOnly();
    }
}

SaveFile::~SaveFile() {
    // An exception may have cut the last frame short, and half a frame must not be saved.
    if (std::uncaught_exceptions() == 0) {
        Flush();
    }
}

int SaveFile::GetInt(std::string_view key, int fallback) const {
    return prefs.Read(key, fallback, AsInt);
}

bool SaveFile::GetBool(std::string_view key, bool fallback) const {
    return prefs.Read(key, fallback, AsBool);
}

float SaveFile::GetFloat(std::string_view key, float fallback) const {
    return prefs.Read(key, fallback, AsFloat);
}

std::optional<DateTime> SaveFile::GetDate(std::string_view key) const {
    return prefs.Read(key, std::optional<DateTime>(), AsDate);
}

std::string_view SaveFile::GetString(std::string_view key, std::string_view fallback) const {
    return prefs.Read(key, fallback, AsText);
}

std::optional<std::string_view> SaveFile::GetRecord(std::string_view key) const {
    return records.Read(key, std::optional<std::string_view>(), AsText);
}

void SaveFile::SetDate(std::string_view key, std::optional<DateTime> value) {
    if (value) {
        prefs.Set(key, std::to_string(ToBinary(*value)));
    } else {
        prefs.Delete(key);
    }
}

void SaveFile::DeleteAll() {
    while (!prefs.entries.empty()) {
        // Each key goes through Delete so that it is noted as changed; merely clearing the map
        // would leave the rows in the file.
        prefs.Delete(prefs.entries.begin()->first);
    }
}

void SaveFile::Commit() {
    // After a failure, 60 calls only count down and the next one tries again. Changes keep
    // gathering meanwhile.
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
        return;
    }
    if (!writing) {
        BeginWrite();
    }
    // A write that still runs is left alone until a later frame, so a slow disk does not hold up
    // the game.
    if (writing && writing->IsDone()) {
        FinishWrite();
    }
}

void SaveFile::Flush() {
    // A write under way must end first, since BeginWrite fills the `underWay` list that its thread
    // reads. Any keys it failed to write are tried again at once, without regard to the countdown.
    FinishWrite();
    BeginWrite();
    FinishWrite();
}

void SaveFile::Open() {
    // This has to come before the database is opened, because SQLite would then drop the damaged
    // log itself.
    if (const std::filesystem::path log = path.string() + "-wal"; IsLogHeaderDamaged(log)) {
        const std::filesystem::path aside = UnusedNameForDamaged(log);
        std::filesystem::rename(log, aside);
        Log::Error("{} is damaged, so what the last frames saved is lost; it was set aside as {}", log.string(),
                   aside.filename().string());
    }
    database.emplace(path, Database::Access::ReadWrite);
    if (database->Run("PRAGMA quick_check(1)") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError("its pages are inconsistent", true);
    }
    // Loading comes before the first statement that writes, so if writing fails the entries are
    // already in memory and OpenReadOnly can keep them.
    Load(*database);
    // With a write-ahead log, other programs can read the file at any moment.
    database->Run("PRAGMA journal_mode = WAL");
    database->Run(IsTimeSimulated() ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
    database->Transact([this] {
        // The value column has no type, so SQLite stores integers, reals and texts as they are
        // given, and the converters can tell them apart.
        database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        database->Run("CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, json TEXT)");
    });
}

void SaveFile::OpenReadOnly() {
    database.reset();
    if (!prefs.entries.empty()) {
        return;
    }
    try {
        Database source(path, Database::Access::ReadOnly);
        Load(source);
    } catch (const DatabaseError& error) {
        Log::Info("No earlier save was read: {}", error.what());
    }
}

void SaveFile::Load(Database& source) {
    for (Table* table : {&prefs, &records}) {
        // A new file has no tables yet, and selecting from a missing one would fail.
        if (source.Run("SELECT 1 FROM sqlite_master WHERE name = ?", {std::string(table->name)}).empty()) {
            continue;
        }
        for (Database::Row& row : source.Run(fmt::format("SELECT key, {} FROM {}", table->valueColumn, table->name))) {
            if (const auto key = AsText(row[0])) {
                // Entries are filled directly rather than through Set, so loading marks nothing as
                // changed.
                table->entries.emplace(*key, Entry{std::move(row[1])});
            }
        }
    }
}

void SaveFile::SetAside(std::string_view damage) {
    // The file is closed before it is renamed, and whatever a failed load had read is dropped so
    // that it cannot mix with the new save.
    database.reset();
    prefs.entries.clear();
    records.entries.clear();
    const std::filesystem::path aside = UnusedNameForDamaged(path);
    std::filesystem::rename(path, aside);
    // SQLite finds these by the database's name. They move along so that the new save.db does not
    // meet an old log and the damaged copy keeps its own.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code usuallyMissing;
        std::filesystem::rename(path.string() + companion, aside.string() + companion, usuallyMissing);
    }
    Log::Error("{} is damaged ({}); it was set aside as {}", path.string(), damage, aside.filename().string());
}

void SaveFile::BeginWrite() {
    // Without a database the keys simply stay in `changed`.
    if (!database) {
        return;
    }
    for (Table* table : {&prefs, &records}) {
        // Taking the set empties it, so later changes go into the next write. A key set to 1, 2
        // and 3 since the last write is written once, as 3.
        for (const std::string& key : std::exchange(table->changed, {})) {
            const auto found = table->entries.find(key);
            const bool isDeleted = found == table->entries.end();
            // The value is copied, so the game can change its entries while the task writes. A
            // changed key with no entry was deleted.
            underWay.push_back({table, key, isDeleted ? std::nullopt : std::optional(found->second.value)});
        }
    }
    if (!underWay.empty()) {
        writing.emplace([this] { Write(*database, underWay); });
    }
}

void SaveFile::FinishWrite() {
    if (!writing) {
        return;
    }
    try {
        writing->Take();
        isFailing = false;
    } catch (const DatabaseError& error) {
        // Only the first failure in a row is logged; a success arms the message again.
        if (!std::exchange(isFailing, true)) {
            Log::Error("{} could not be written and will be tried again: {}", path.string(), error.what());
        }
        for (const Change& change : underWay) {
            // Just the key goes back, so the next attempt takes the value current by then and
            // never an outdated one.
            change.table->changed.insert(change.key);
        }
        framesUntilRetry = FRAMES_BETWEEN_RETRIES;
    }
    // The task goes before the list is cleared, since it refers to `underWay`.
    writing.reset();
    underWay.clear();
}

// This runs on the task's thread, so it uses the copied changes and the fixed names of the tables,
// never their entries.
void SaveFile::Write(Database& target, const std::vector<Change>& changes) {
    target.Transact([&] {
        for (const auto& [table, key, value] : changes) {
            if (value) {
                target.Run(fmt::format("REPLACE INTO {}(key, {}) VALUES(?, ?)", table->name, table->valueColumn),
                           {key, *value});
            } else {
                target.Run(fmt::format("DELETE FROM {} WHERE key = ?", table->name), {key});
            }
        }
    });
}

}  // namespace vantorel
