#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/store/SqlDatabase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace motolane {

// The leaderboard in one SQLite file. One connection, one transaction at a
// time within the process; other processes on the same file wait their turn.
// WAL with synchronous=NORMAL: a killed server never loses a committed run.
class SqliteDatabase : public SqlDatabase {
public:
    // Throws std::runtime_error when the file cannot be opened as a database.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void transaction(const std::function<void(SqlSession&)>& work) override;
    std::string dialect() const override { return "sqlite"; }

private:
    class Session;
    void execute(const char* sql);
    sqlite3_stmt* prepared(const std::string& sql);
    SqlRows run(const std::string& sql, const std::vector<SqlValue>& params);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace motolane
