#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "game/records/MemoryRecordStore.h"
#include "game/records/RecordStore.h"

struct sqlite3;

namespace motolane {

class BusyFileProbe;
class PreferenceStore;

// The records in the preference file, in tables of their own ("records_..."),
// at a schema version of their own with migrations that each run inside a
// savepoint. Keeping a ride (its row, the day's attempt, the pruning and the
// ride's coins in the preference table) is one transaction, so a kill leaves
// all of it or none. A damaged records table is renamed aside with a message
// and the records start over, while the preferences stay. When the file cannot
// hold records (another program's, a newer schema, unwritable) they live in
// memory for this run and notice() says why. When another program holds the
// file's lock as they open, they are kept in memory meanwhile and a thread
// tries the lock again; once it is free, the game thread (at its next use of
// the store) opens the file and keeps the rides of the meantime in it, their
// coins already paid.
class SqliteRecordStore : public RecordStore {
public:
    static constexpr int schemaVersion = 3;

    // `prefs` is the store of the same file: it pays the coins when records cannot.
    SqliteRecordStore(const std::string& path, PreferenceStore* prefs, Log log);
    ~SqliteRecordStore() override;
    SqliteRecordStore(const SqliteRecordStore&) = delete;
    SqliteRecordStore& operator=(const SqliteRecordStore&) = delete;

    KeptRide keep(const RideRecord& ride, int coins) override;
    std::vector<RideRecord> best(std::string_view mode, std::string_view location) override;
    std::optional<RideRecord> dailyBest(std::string_view day) override;
    std::vector<DailyDay> days(std::string_view first, std::string_view last) override;
    std::string notice() override;

    bool persistent() const { return database_ != nullptr; }
    // True while the file is locked by another program and tried again in the background.
    bool waitingForFile() const { return probe_ != nullptr; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool open(const std::string& path);
    bool prepare();
    bool setAsideDamaged();
    bool migrate(int from);
    bool tablesLookRight(int version);
    bool keepInFile(const RideRecord& ride, int coins, KeptRide& kept);
    int rankOf(const RideRecord& ride);
    bool exec(const char* sql);
    bool busy() const;
    void useMemory(const std::string& why, bool busy);
    void waitForFile(const std::string& why);
    void takeUpFileIfFree();

    std::string path_;
    int busyTimeoutMs_;
    std::unique_ptr<sqlite3, Closer> database_;
    PreferenceStore* prefs_;
    Log log_;
    MemoryRecordStore memory_;
    std::string notice_;
    std::vector<RideRecord> keptWhileWaiting_;
    std::string savedAgain_;
    std::chrono::steady_clock::time_point savedAgainAt_;
    std::unique_ptr<BusyFileProbe> probe_;
};

}  // namespace motolane
