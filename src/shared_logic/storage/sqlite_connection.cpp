/*
 * Wraps SQLite's C calls. A connection keeps prepared statements under their SQL text and lends
 * them to short-lived queries, which bind, step and finally reset them. Two live queries with the
 * same text would share one statement and disturb each other.
 */
#include "shared_logic/storage/sqlite_connection.h"

#include <sqlite3.h>

#include "shared_logic/storage/storage.h"

namespace ironwake {
namespace {

// Long enough to outlast another program's write, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMilliseconds = 20;

}  // namespace

SqliteQuery::~SqliteQuery() {
    // Ends an unfinished run and its locks, so that the statement can be bound again. The result
    // only repeats an error that Step has thrown.
    sqlite3_reset(_statement);
}

bool SqliteQuery::Step() {
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

int32_t SqliteQuery::Run() {
    while (Step()) continue;
    // SQLite counts for the latest insert, update or delete, so the number means nothing after
    // other statements.
    return sqlite3_changes(sqlite3_db_handle(_statement));
}

bool SqliteQuery::IsNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

int64_t SqliteQuery::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

Bytes SqliteQuery::Blob(int column) const {
    // NULL and an empty blob both give a null pointer and zero bytes, hence empty Bytes.
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(_statement, column));
    return Bytes(data, data + sqlite3_column_bytes(_statement, column));
}

void SqliteQuery::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(_statement, index, value));
}

void SqliteQuery::Bind(int index, const std::optional<int32_t>& value) {
    Check(value ? sqlite3_bind_int(_statement, index, *value) : sqlite3_bind_null(_statement, index));
}

void SqliteQuery::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which may be a temporary that is gone before
    // Step.
    Check(sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteQuery::Bind(int index, ByteSpan bytes) {
    Check(sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

void SqliteQuery::Check(int result) const {
    if (result != SQLITE_OK) throw StorageError(sqlite3_errmsg(sqlite3_db_handle(_statement)));
}

SqliteConnection::SqliteConnection(const std::string& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, because a failed open can still return a handle that must be closed.
    _database.reset(database);
    if (result != SQLITE_OK) throw StorageError(sqlite3_errstr(result));
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
}

SqliteQuery SqliteConnection::Query(std::string_view sql) {
    auto found = _statements.find(sql);
    if (found == _statements.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_database.get(), sql.data(), sql.size(), &statement, nullptr) != SQLITE_OK) {
            throw StorageError(sqlite3_errmsg(_database.get()));
        }
        found = _statements.emplace(sql, statement).first;
    }
    return SqliteQuery(found->second.get());
}

bool SqliteConnection::IsInTransaction() const {
    // Asks SQLite itself, since some errors make it roll back on its own.
    return !sqlite3_get_autocommit(_database.get());
}

void SqliteConnection::Close::operator()(sqlite3* database) const {
    // Refuses while statements remain, so _statements must stay declared after _database, to be
    // destroyed first.
    sqlite3_close(database);
}

void SqliteConnection::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace ironwake
