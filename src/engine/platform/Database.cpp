/*
 * Opens an SQLite file and runs statements on it, each prepared, bound, stepped to its end and
 * finalized within a single Run. Bind and ReadColumn translate between SQLite's types and Value.
 * Status codes from opening, preparing, binding and stepping go through Check, which turns a
 * failure into a DatabaseError; that is what makes Transact roll back.
 */
#include "engine/platform/Database.h"

#include <sqlite3.h>

#include "engine/platform/Encoding.h"

namespace vantorel {
namespace {

constexpr int LOCK_PATIENCE_MILLISECONDS = 250;

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, place, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, place, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite use the text without copying it, so the parameters must stay
        // unchanged until Run has finished stepping.
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, place);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // The text is asked for before its size, since this call may convert the value and the
        // size must be that of the result. Using the size keeps zero bytes inside a blob.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& path, Access access) : connection(nullptr, sqlite3_close) {
    const bool writes = access == Access::ReadWrite;
    // Escaping keeps a "?" or "#" in the path from ending it early. The mode given here narrows
    // the flags below, so mode=ro opens read-only despite them.
    const std::string address = "file:" + EscapeUrl(path.string()) + (writes ? "?mode=rwc" : "?mode=ro&immutable=1");
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &opened,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand out a connection even when opening fails. Owning it before the check gets it
    // closed, and lets Check read its message.
    connection.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, LOCK_PATIENCE_MILLISECONDS);
}

std::vector<Database::Row> Database::Run(std::string_view statement, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement.data(), std::ssize(statement), &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int index = 0; index < std::ssize(parameters); ++index) {
        // SQLite counts places from 1. A value too many throws here, while a "?" left without one
        // counts as null.
        Check(Bind(prepared, index + 1, parameters[index]));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(ReadColumn(prepared, column));
        }
    }
    // The loop also ends on an error, such as a lock held beyond the timeout; the rows read so far
    // are then dropped.
    Check(status);
    return rows;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        // A plain error is a statement that doesn't fit the file's tables.
        const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        throw DatabaseError(sqlite3_errmsg(connection.get()), isDamage);
    }
}

void Database::RollBack() {
    // Fails harmlessly when the error has ended the transaction already.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace vantorel
