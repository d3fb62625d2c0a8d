#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/platform/Database.h"
#include "engine/platform/FolderLock.h"

namespace vantorel {

/// The player's preferences and records. They are read from memory, and all that a frame wrote reaches the file
/// together or not at all. A value that is damaged or of another type is logged once and reads as its default.
class SaveFile final : public Service<SaveFile> {
public:
    /// A save that is only kept in memory.
    SaveFile();

    /// Loads or creates save.db. Throws a std::runtime_error when another copy of the game is using the folder.
    explicit SaveFile(const std::filesystem::path& folder);

    /// Writes what is left.
    ~SaveFile();

    bool Has(std::string_view key) const { return prefs.entries.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::optional<DateTime> GetDate(std::string_view key) const;

    /// The view lasts until the key is written again.
    std::string_view GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { prefs.Set(key, std::int64_t{value}); }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    void SetFloat(std::string_view key, float value) { prefs.Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) { prefs.Set(key, std::string(value)); }

    /// No date deletes the key.
    void SetDate(std::string_view key, std::optional<DateTime> value);
    void Delete(std::string_view key) { prefs.Delete(key); }

    /// Deletes every preference; the records stay.
    void DeleteAll();

    /// A record is a JSON text. The view lasts until the key is written again.
    std::optional<std::string_view> GetRecord(std::string_view key) const;
    void SetRecord(std::string_view key, std::string json) { records.Set(key, std::move(json)); }
    void DeleteRecord(std::string_view key) { records.Delete(key); }

    /// Call at the end of each frame. The writing is done in the background, or at once under a simulated clock.
    void Commit();

    /// Commits and waits until it is on the disk or has failed.
    void Flush();

private:
    struct Entry {
        Database::Value value;
        mutable bool isReported = false;
    };

    struct Table {
        std::string_view name;
        std::string_view valueColumn;
        std::map<std::string, Entry, std::less<>> entries;
        std::set<std::string, std::less<>> changed;

        void Set(std::string_view key, Database::Value value);
        void Delete(std::string_view key);

        /// `convert` gives none for a value that is damaged.
        template <class T, class Convert>
        T Read(std::string_view key, T fallback, Convert convert) const;
    };

    struct Change {
        Table* table;
        std::string key;

        /// None deletes the key.
        std::optional<Database::Value> value;
    };

    void Open();
    void OpenReadOnly();
    void Load(Database& source);
    void SetAside(std::string_view damage);
    void BeginWrite();
    void FinishWrite();
    static void Write(Database& target, const std::vector<Change>& changes);

    std::filesystem::path path;
    std::optional<FolderLock> lock;
    std::optional<Database> database;
    Table prefs{"prefs", "value"};
    Table records{"records", "json"};

    /// While `writing` runs, `database` and `underWay` belong to its thread.
    std::vector<Change> underWay;
    std::optional<BackgroundTask<void>> writing;
    bool isFailing = false;
    int framesUntilRetry = 0;
};

}  // namespace vantorel
