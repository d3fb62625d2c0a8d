#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vantorel {

/// Why a database could not be opened or a statement failed.
class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}

    /// The fault is in what the file holds, not in the disk, a lock or a permission.
    bool isDamage;
};

/// A connection to an SQLite file, for one thread at a time. Every failure throws a DatabaseError.
class Database {
public:
    enum class Access {
        /// Creates the file when it is missing.
        ReadWrite,

        /// For a file that nobody is writing. Needs no right to write in its folder.
        ReadOnly
    };

    /// A blob reads as a string.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    Database(const std::filesystem::path& path, Access access);

    /// Runs one statement with a value for each of its "?" and gives the rows.
    std::vector<Row> Run(std::string_view statement, const Row& parameters = {});

    /// Keeps all that `work` writes or, when it throws, none of it.
    template <class Work>
    void Transact(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    void Check(int status) const;
    void RollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace vantorel
