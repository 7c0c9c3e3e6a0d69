#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceWrite.h"
#include "engine/prefs/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace motolane {

// The statements of one connection on the preferences table. Each call returns
// SQLite's result code and leaves no transaction or statement open behind it.
class PreferenceTable {
public:
    // The schema must exist already; ok() tells whether every statement compiled.
    explicit PreferenceTable(sqlite3* database);
    bool ok() const { return resultCode_ == 0; }
    int resultCode() const { return resultCode_; }

    // Fills `value` when the key has a row; SQLITE_OK either way unless reading failed.
    int read(std::string_view key, std::optional<StoredValue>& value);
    // One write on its own: a set is one statement, an add or a purchase one
    // immediate transaction. `result` receives the value the key holds
    // afterwards, or for a purchase its Purchase.
    int apply(const PreferenceWrite& write, int* result = nullptr);
    // Every write in one immediate transaction: all land or none. The commit
    // runs through `commit` when given, so the caller can hold a lock around it.
    int applyAll(std::span<const PreferenceWrite> writes, const std::function<int()>& commit = {});
    int commit();
    // Walks every row, sorted by key.
    int forEachRow(const std::function<void(std::string key, const StoredValue& value)>& visit);

    sqlite3* database() const { return database_; }

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void prepare(const char* sql, Statement& statement);
    int step(const PreferenceWrite& write, int* result);
    int buy(const PreferenceWrite& write, int* result);
    int transaction(std::span<const PreferenceWrite> writes, int* lastResult, const std::function<int()>& commit);
    int upsertInt(std::string_view key, int value);
    int upsertString(std::string_view key, std::string_view value);
    int run(sqlite3_stmt* statement);

    sqlite3* database_;
    int resultCode_ = 0;
    Statement select_;
    Statement upsert_;
    Statement selectAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace motolane
