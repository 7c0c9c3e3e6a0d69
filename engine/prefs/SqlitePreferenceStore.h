#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/WalCheckpointer.h"
#include "engine/services/Log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace motolane {

// Preferences in an SQLite file, one row per key. Every write is its own
// transaction in WAL mode with synchronous=NORMAL: a write that returned survives
// the process being killed, and no write waits for the disk (checkpoints run on
// a thread of their own). A damaged file is
// moved aside and the store starts empty; if no file can be opened at all the
// values live in memory for this run. Either way the log says so once.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // The log says when the file cannot be opened, was damaged or refuses a write.
    SqlitePreferenceStore(const std::string& path, Log log);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // $XDG_DATA_HOME/motolane/prefs.sqlite, else ~/.local/share/motolane/prefs.sqlite,
    // else ./motolane-prefs.sqlite.
    static std::string defaultPath();

    using PreferenceStore::getInt;
    int getInt(std::string_view key, int defaultValue) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) override;
    void setString(std::string_view key, std::string_view value) override;
    std::vector<PreferenceEntry> entries() override;

    // The absolute path of the file.
    const std::string& path() const { return path_; }
    // False when no file could be opened and values last only for this run.
    bool persistent() const { return database_ != nullptr; }

private:
    struct OpenAttempt;
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    OpenAttempt openDatabase();
    OpenAttempt checkIntegrity();
    OpenAttempt checkTableShape(bool& tableExists);
    OpenAttempt configure(bool tableExists);
    OpenAttempt prepareStatements();
    OpenAttempt prepare(const char* sql, Statement& statement);
    OpenAttempt execute(const char* sql);
    OpenAttempt failure(int resultCode);
    OpenAttempt replaceDamagedFile();
    void startCheckpointer();
    void closeDatabase();

    // Steps the bound upsert; the caller has bound kind and value.
    void runUpsert(std::string_view key);
    void reportFailure(const std::string& action);

    std::string path_;
    Log log_;
    std::unique_ptr<sqlite3, DatabaseCloser> database_;
    // Declared after the database so they are finalized before it closes.
    Statement selectValue_;
    Statement upsertValue_;
    Statement selectAll_;
    // Destroyed before the database, whose close then does the final checkpoint.
    std::unique_ptr<WalCheckpointer> checkpointer_;
    MemoryPreferenceStore fallback_;
    bool failureReported_ = false;
};

}  // namespace motolane
