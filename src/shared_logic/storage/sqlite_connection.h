#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ironwake {

// One run of a prepared statement. Whatever SQLite refuses throws StorageError.
class SqliteQuery {
public:
    explicit SqliteQuery(sqlite3_stmt* statement) : _statement(statement) {}
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;
    ~SqliteQuery();

    // Fills the statement's parameters in order.
    SqliteQuery& With(const auto&... parameters) {
        int index = 0;
        (Bind(++index, parameters), ...);
        return *this;
    }

    // Moves to the next row of the result, if there is one.
    bool Step();
    // Runs a statement that has no result, and tells how many rows it changed.
    int32_t Run();

    bool IsNull(int column) const;
    int64_t Integer(int column) const;
    Bytes Blob(int column) const;

private:
    void Bind(int index, int64_t value);
    void Bind(int index, const std::optional<int32_t>& value);
    void Bind(int index, std::string_view text);
    void Bind(int index, ByteSpan bytes);
    void Check(int result) const;

    sqlite3_stmt* _statement;
};

// An open database file, which is made when it is missing. Each statement is prepared only once.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);

    SqliteQuery Query(std::string_view sql);
    bool IsInTransaction() const;

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3, Close> _database;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> _statements;
};

}  // namespace ironwake
