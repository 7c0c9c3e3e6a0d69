#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "platform/native/prefs/BusyFileProbe.h"
#include "platform/native/prefs/ChangesWhileBusy.h"
#include "platform/native/prefs/PendingWrites.h"
#include "platform/native/prefs/PreferenceTable.h"
#include "platform/native/prefs/WalCheckpointer.h"

struct sqlite3;

namespace motolane {

// Preferences in an SQLite file, one row per key. Every write is its own
// transaction in WAL mode with synchronous=NORMAL: a write that returned survives
// the process being killed, and no write waits for the disk (checkpoints run on
// a thread of their own). A write that meets a busy file (another copy of the
// game, a tool) is kept and retried on another thread; reads see it at once.
// Another process may share the file: creating its tables and adding to a
// number are single transactions. A damaged file is moved aside and the store
// starts empty; a read-only one is read and its values played with in memory;
// if no file can be opened at all the values live in memory for this run.
// Either way the log says so once, and notSavedReason() says why. A file that
// another process locks even against readers is not waited for: the game
// plays in memory at once while a thread keeps trying the file, and when it
// opens, the player's progress is read from it and the changes made meanwhile
// are made again in it (adds and purchases as the file's own transactions).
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
    int addInt(std::string_view key, int amount, int low = INT_MIN, int high = INT_MAX) override;
    Purchase buy(std::string_view item, std::string_view coins, int price) override;
    std::string saveBeforeExit() override;
    std::string storageNotice() override;

    // The absolute path of the file.
    const std::string& path() const { return path_; }
    // False when no file could be written and values last only for this run,
    // or for now, while waitingForFile().
    bool persistent() const { return database_ != nullptr; }
    // True while another process locks the file even against reads: values
    // are kept in memory and a thread keeps trying the file.
    bool waitingForFile() const { return probe_ != nullptr; }
    // Whether the file is in use; first takes it up if it came free.
    bool live();
    // The changes kept in memory until the file opens.
    std::size_t changesWhileBusy() const { return changesWhileBusy_.size(); }
    // Why progress is not saved, when it is not.
    const std::string& notSavedReason() const { return notSavedReason_; }
    // Set when a damaged file, or one holding objects that are not the game's,
    // was moved aside: what happened and where the copy is.
    const std::string& movedAside() const { return movedAside_; }
    // Writes waiting for the file to be free.
    std::size_t pendingWrites();

private:
    struct OpenAttempt;
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };

    OpenAttempt openDatabase();
    OpenAttempt checkIntegrity();
    OpenAttempt checkSchema();
    OpenAttempt checkTableShape();
    OpenAttempt configure();
    OpenAttempt prepareTable();
    OpenAttempt execute(const char* sql);
    OpenAttempt failure(int resultCode);
    OpenAttempt replaceDamagedFile(const std::string& why);
    OpenAttempt loadReadOnly(const std::string& why);
    void waitForFile(const std::string& why);
    void takeUpFileIfFree();
    bool openAfterWaiting(int busyTimeoutMs, bool waitOnWhenBusy);
    void makeChangesWhileBusyAgain();
    bool hasValue(std::string_view key);
    void keepWhileBusy(PreferenceWrite write);
    void startCheckpointer();
    void closeDatabase();
    void saveWhatIsPending();

    int submit(PreferenceWrite write);
    std::optional<PendingWrites::Value> fileValue(std::string_view key, bool wantInt);
    void reportFailure(const std::string& action, int resultCode);
    void reportForeign(std::string_view key, const StoredValue& stored, const char* wanted);

    std::string path_;
    Log log_;
    std::unique_ptr<sqlite3, DatabaseCloser> database_;
    // Declared after the database so its statements are finalized before it closes.
    std::unique_ptr<PreferenceTable> table_;
    std::unique_ptr<PendingWrites> pending_;
    // Destroyed before the database, whose close then does the final checkpoint.
    std::unique_ptr<WalCheckpointer> checkpointer_;
    MemoryPreferenceStore fallback_;
    std::string notSavedReason_;
    std::string movedAside_;
    std::string unsavedAtClose_;
    int openBusyTimeoutMs_;
    // Set while the file is locked even against reads.
    std::unique_ptr<BusyFileProbe> probe_;
    std::string busyReason_;
    ChangesWhileBusy changesWhileBusy_;
    // Said on screen for a while once a busy file has been taken up.
    std::string savedAgain_;
    std::chrono::steady_clock::time_point savedAgainAt_;
    std::set<std::string, std::less<>> reportedForeign_;
    bool failureReported_ = false;
    bool schemaComplete_ = false;
};

}  // namespace motolane
