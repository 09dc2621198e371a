#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace ironwake {

// Another program with the save's database open, to lock it or to tamper with it.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &_database); }
    OtherProgram(const OtherProgram&) = delete;
    ~OtherProgram() { sqlite3_close(_database); }

    void Run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(_database);
    }

private:
    sqlite3* _database = nullptr;
};

}  // namespace ironwake
