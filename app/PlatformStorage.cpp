/*
 * Opens the desktop stores for progress, records, leaderboard state and the window's log, and
 * places their files in relation to the preferences path. The preference store is opened first,
 * because its state decides which kind of record store goes with it. The replays folder and the
 * leaderboard state follow the path given in the options, while the window's log stays beside the
 * default one.
 */
#include "app/PlatformStorage.h"

#include <filesystem>
#include <iostream>

#include "engine/services/BoundedLogSink.h"
#include "game/records/MemoryRecordStore.h"
#include "platform/native/leaderboard/HttpLeaderboardService.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "platform/native/records/RecordsAwaitingFile.h"
#include "platform/native/records/SqliteRecordStore.h"

namespace motolane {

namespace {

// Opening does not stop the run when the file cannot be used: the store is returned in every case,
// and the trouble is printed to stderr.
std::unique_ptr<SqlitePreferenceStore> openPreferences(const RunOptions& options, Log log) {
    auto prefs =
        std::make_unique<SqlitePreferenceStore>(options.prefsPath.value_or(SqlitePreferenceStore::defaultPath()), log);
    // The log may be a file the player never reads: losing progress is said here too.
    if (prefs->waitingForFile()) {
        std::cerr << "motolane: progress is kept in memory for now: " << prefs->notSavedReason()
                  << "; trying it again in the background\n";
    } else if (!prefs->persistent()) {
        std::cerr << "motolane: progress will not be saved: " << prefs->notSavedReason() << '\n';
    }
    if (!prefs->movedAside().empty()) std::cerr << "motolane: " << prefs->movedAside() << '\n';
    return prefs;
}

// Picks the record store by the state of the preference file: one that waits while the file is
// being retried, one in memory when nothing will be saved, and otherwise SQLite on the same path.
std::unique_ptr<RecordStore> openRecords(SqlitePreferenceStore& file, Log log) {
    // Waiting is tested before persistent, as in openPreferences, so a file still being retried
    // does not end up with the plain memory store.
    if (file.waitingForFile()) return std::make_unique<RecordsAwaitingFile>(file, log);
    if (!file.persistent()) return std::make_unique<MemoryRecordStore>(&file);
    auto records = std::make_unique<SqliteRecordStore>(file.path(), &file, log);
    if (!records->notice().empty()) std::cerr << "motolane: " << records->notice() << '\n';
    return records;
}

}  // namespace

PlatformStorage::Stores PlatformStorage::open(const RunOptions& options, Log log) {
    std::unique_ptr<SqlitePreferenceStore> file = openPreferences(options, log);
    std::unique_ptr<RecordStore> records = openRecords(*file, log);
    // Moving the unique_ptr leaves the preference store at its address, so what the records were
    // given still refers to it.
    return {std::move(file), std::move(records)};
}

// Preferences at /a/save.db give /a/replays. The folder is named here, not created.
std::optional<std::filesystem::path> PlatformStorage::replaysFolder(const RunOptions& options) {
    return std::filesystem::path(options.prefsPath.value_or(SqlitePreferenceStore::defaultPath())).parent_path() /
           "replays";
}

// A file beside the saved progress rather than a flooded terminal.
std::unique_ptr<LogSink> PlatformStorage::windowLog() {
    const std::filesystem::path dir = std::filesystem::path(SqlitePreferenceStore::defaultPath()).parent_path();
    // A failure to create the folder is not reported here; the sink is made with the path all the
    // same.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return std::make_unique<BoundedLogSink>((dir / "motolane.log").string());
}

// The player's token and the rides waiting to go, beside the saved progress.
std::unique_ptr<LeaderboardService> PlatformStorage::openLeaderboard(const RunOptions& options, Log log) {
    if (!options.serverUrl) return nullptr;
    const std::filesystem::path prefs = options.prefsPath.value_or(SqlitePreferenceStore::defaultPath());
    // The state file takes the preference file's stem: save.db gives save-leaderboard.cbor, so
    // preference files with different stems in one folder keep separate states.
    const std::filesystem::path state = prefs.parent_path() / (prefs.stem().string() + "-leaderboard.cbor");
    return std::make_unique<HttpLeaderboardService>(*options.serverUrl, state, log);
}

}  // namespace motolane
