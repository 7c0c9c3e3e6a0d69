#include "platform/native/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/services/Log.h"
#include "platform/native/prefs/SqliteHardening.h"

namespace motolane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
// A row that does not hold what its kind says (a hand edit, another program),
// or that is rewritten as the other kind, is copied here before it is
// overwritten, so nothing of the user's is lost.
constexpr const char* kCreateKeptTable =
    "CREATE TABLE IF NOT EXISTS preferences_kept (key TEXT NOT NULL, kind, value, kept TEXT NOT NULL)";
constexpr const char* kCreateKeepTrigger =
    "CREATE TRIGGER IF NOT EXISTS preferences_keep_foreign BEFORE UPDATE ON preferences"
    " WHEN NOT ((old.kind = 'int' AND typeof(old.value) = 'integer'"
    "            AND old.value BETWEEN -2147483648 AND 2147483647)"
    "           OR (old.kind = 'string' AND typeof(old.value) = 'text')) OR old.kind IS NOT new.kind"
    " BEGIN INSERT INTO preferences_kept (key, kind, value, kept)"
    " VALUES (old.key, old.kind, old.value, strftime('%Y-%m-%dT%H:%M:%SZ', 'now')); END";
constexpr const char* kTableShape = "SELECT name, pk FROM pragma_table_info('preferences') ORDER BY cid";

// Opening at start may wait a moment for another copy of the game that is
// creating the file; a lock held longer is waited for in the background while
// the game plays. Taking the file up then waits less still: it runs on the
// game thread. The game thread's writes wait only a moment and are kept to
// retry instead.
constexpr int kStartBusyTimeoutMs = 500;
constexpr int kTakeUpBusyTimeoutMs = 100;
// How long the screen says that progress is saved again.
constexpr auto kSavedAgainShown = std::chrono::seconds(10);
constexpr int kWriteBusyTimeoutMs = 5;
constexpr int kClosingBusyTimeoutMs = 2000;

// SQLite's own default limit for the write-ahead log, in pages.
constexpr int kCheckpointPages = 1000;
// The log only starts over when a write finds it fully copied back, which a
// storm of writes never allows; past this length the write copies it itself.
constexpr int kForcedCheckpointPages = 4 * kCheckpointPages;

int requestCheckpointWhenLong(void* checkpointer, sqlite3* database, const char*, int pages) {
    if (pages >= kForcedCheckpointPages) {
        sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
        static_cast<WalCheckpointer*>(checkpointer)->request();
    }
    return SQLITE_OK;
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (data == nullptr) return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// An absolute path never starts with "file:", so SQLite cannot read it as a URI
// with options of its own, whatever path the command line hands in.
std::string absolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (!error) return absolute.lexically_normal().string();
    return path.front() == '/' ? path : "./" + path;
}

std::string createParentDirectories(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return {};
    std::error_code error;
    fs::create_directories(parent, error);
    return error ? "cannot create " + parent.string() + ": " + error.message() : std::string();
}

std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Two damaged files within one second must not overwrite each other.
std::string unusedAsidePath(const std::string& path) {
    const std::string base = path + ".damaged-" + timestampNow();
    std::string candidate = base;
    for (int suffix = 2; fs::exists(candidate); ++suffix) {
        candidate = base + "-" + std::to_string(suffix);
    }
    return candidate;
}

// Moves the file and its WAL companions; a WAL left behind would be replayed
// into the fresh file, so a companion that cannot move is deleted instead.
std::string moveAside(const std::string& path, const std::string& target) {
    std::error_code error;
    fs::rename(path, target, error);
    if (error) return "cannot rename: " + error.message();
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        if (!fs::exists(companion, error)) continue;
        fs::rename(companion, target + suffix, error);
        if (error) fs::remove(companion, error);
        if (error) return "cannot move " + companion + ": " + error.message();
    }
    return {};
}

// Why an existing file can be read but not written, if it cannot.
std::optional<std::string> readOnlyReason(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    if (access(path.c_str(), W_OK) != 0) return "the file is read-only (" + std::string(std::strerror(errno)) + ")";
    const std::string folder = fs::path(path).parent_path().string();
    if (access(folder.c_str(), W_OK) != 0) {
        return "its folder " + folder + " cannot be written (" + std::string(std::strerror(errno)) + ")";
    }
    return std::nullopt;
}

// A file in a folder that cannot be written has no room for the WAL's shared
// memory file: SQLite reads it only as a file that nothing changes. Every byte
// of the path but the plainest is escaped, so the path stays a path.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            constexpr const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?mode=ro&immutable=1";
}

// The trigger as SQLite keeps its text: without the "IF NOT EXISTS".
std::string storedKeepTrigger() {
    std::string sql = kCreateKeepTrigger;
    const std::string_view optional = "IF NOT EXISTS ";
    sql.erase(sql.find(optional), optional.size());
    return sql;
}

// Tables of the game: its preferences and the records kept beside them.
bool isOurTable(std::string_view name) {
    return name.starts_with("preferences") || name.starts_with("records_") || name.starts_with("sqlite_");
}

bool isBusy(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

struct SqlitePreferenceStore::OpenAttempt {
    enum class Outcome { Opened, Damaged, ReadOnly, Foreign, Busy, Failed };
    Outcome outcome = Outcome::Opened;
    std::string reason;

    bool opened() const { return outcome == Outcome::Opened; }
};

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close(database); }

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, Log log)
    : path_(absolutePath(path)), log_(log), openBusyTimeoutMs_(kStartBusyTimeoutMs) {
    OpenAttempt attempt;
    if (path_.empty()) {
        // SQLite would open a nameless temporary file that vanishes on close.
        attempt = {OpenAttempt::Outcome::Failed, "no file name given"};
    } else if (std::optional<std::string> readOnly = readOnlyReason(path_)) {
        attempt = {OpenAttempt::Outcome::ReadOnly, *readOnly};
    } else if (std::string problem = createParentDirectories(path_); !problem.empty()) {
        attempt = {OpenAttempt::Outcome::Failed, problem};
    } else {
        attempt = openDatabase();
    }
    if (attempt.outcome == OpenAttempt::Outcome::Damaged) attempt = replaceDamagedFile(attempt.reason);
    if (attempt.outcome == OpenAttempt::Outcome::Busy) {
        waitForFile(attempt.reason);
    } else if (attempt.outcome == OpenAttempt::Outcome::ReadOnly) {
        attempt = loadReadOnly(attempt.reason);
    } else if (!attempt.opened()) {
        closeDatabase();
        notSavedReason_ = "preferences file " + path_ + " could not be opened (" + attempt.reason + ")";
        log_.line(notSavedReason_ + "; keeping preferences in memory for this run");
    }
}

// Changes kept in memory for a busy file get the same last wait as the writes
// that wait for a busy file's write lock.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (probe_) saveBeforeExit();
    closeDatabase();
}

std::string SqlitePreferenceStore::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return (fs::path(dataHome) / "motolane" / "prefs.sqlite").string();
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return (fs::path(home) / ".local" / "share" / "motolane" / "prefs.sqlite").string();
    }
    return "./motolane-prefs.sqlite";
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::openDatabase() {
    sqlite3* raw = nullptr;
    const int resultCode = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(raw);  // closed even when opening failed
    if (resultCode != SQLITE_OK) return failure(resultCode);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, openBusyTimeoutMs_);

    // Nothing is written before the file is known to be sound, so a damaged file
    // is moved aside exactly as it was found.
    SqliteHardening::apply(raw);
    OpenAttempt attempt = checkSchema();
    if (attempt.opened()) attempt = checkIntegrity();
    if (attempt.opened()) attempt = checkTableShape();
    if (attempt.opened()) attempt = configure();
    if (attempt.opened()) attempt = prepareTable();
    if (attempt.opened()) {
        sqlite3_busy_timeout(raw, kWriteBusyTimeoutMs);
        pending_ = std::make_unique<PendingWrites>(path_);
        startCheckpointer();
    } else {
        closeDatabase();
    }
    return attempt;
}

// The full check: the quick one misses keys out of order, and a write then
// lands beside an older row of the same key that reads go on finding.
SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::checkIntegrity() {
    sqlite3_stmt* raw = nullptr;
    int resultCode = sqlite3_prepare_v2(database_.get(), "PRAGMA integrity_check(1)", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, &sqlite3_finalize);
    if (resultCode != SQLITE_OK) return failure(resultCode);
    while ((resultCode = sqlite3_step(check.get())) == SQLITE_ROW) {
        if (columnText(check.get(), 0) != "ok") {
            return {OpenAttempt::Outcome::Damaged, std::string(columnText(check.get(), 0))};
        }
    }
    return resultCode == SQLITE_DONE ? OpenAttempt{} : failure(resultCode);
}

// Only the game's own trigger may run on its writes: another one (or a view)
// in the file would run with the game's hand on the player's data, so such a
// file is moved aside like a damaged one. A file with tables of its own and
// none of ours is another program's database, left exactly as it is.
SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::checkSchema() {
    sqlite3_stmt* raw = nullptr;
    int resultCode =
        sqlite3_prepare_v2(database_.get(), "SELECT type, name, sql FROM sqlite_schema", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> schema(raw, &sqlite3_finalize);
    if (resultCode != SQLITE_OK) return failure(resultCode);
    bool hasPreferences = false;
    bool hasKept = false;
    bool hasTrigger = false;
    std::string foreignTable;
    std::string stranger;
    while ((resultCode = sqlite3_step(schema.get())) == SQLITE_ROW) {
        const std::string_view type = columnText(schema.get(), 0);
        const std::string_view name = columnText(schema.get(), 1);
        if (type == "table" && name == "preferences") hasPreferences = true;
        if (type == "table" && name == "preferences_kept") hasKept = true;
        if (type == "trigger" && name == "preferences_keep_foreign") hasTrigger = true;
        if (type == "table" && !isOurTable(name) && foreignTable.empty()) foreignTable = name;
        const bool ourTrigger =
            name == "preferences_keep_foreign" && columnText(schema.get(), 2) == storedKeepTrigger();
        if ((type == "view" || (type == "trigger" && !ourTrigger)) && stranger.empty()) {
            stranger = std::string(type) + " " + std::string(name);
        }
    }
    if (resultCode != SQLITE_DONE) return failure(resultCode);
    if (!hasPreferences && !foreignTable.empty()) {
        return {OpenAttempt::Outcome::Foreign, "it is another program's database (it has a table " + foreignTable +
                                                   " and none of the game's); it is left untouched"};
    }
    if (!stranger.empty()) return {OpenAttempt::Outcome::Damaged, "it holds a " + stranger + " that is not the game's"};
    schemaComplete_ = hasPreferences && hasKept && hasTrigger;
    return {};
}

// A table of that name that another program made is not ours to write into.
SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::checkTableShape() {
    sqlite3_stmt* raw = nullptr;
    int resultCode = sqlite3_prepare_v2(database_.get(), kTableShape, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> shape(raw, &sqlite3_finalize);
    if (resultCode != SQLITE_OK) return failure(resultCode);
    const std::string_view expected[] = {"key", "kind", "value"};
    std::size_t columns = 0;
    bool matches = true;
    while ((resultCode = sqlite3_step(shape.get())) == SQLITE_ROW) {
        const bool isKey = columns == 0;
        matches = matches && columns < std::size(expected) && columnText(shape.get(), 0) == expected[columns] &&
                  (sqlite3_column_int(shape.get(), 1) == 1) == isKey;
        ++columns;
    }
    if (resultCode != SQLITE_DONE) return failure(resultCode);
    if (columns > 0 && (!matches || columns != std::size(expected))) {
        return {OpenAttempt::Outcome::Damaged, "table preferences has the wrong columns"};
    }
    return {};
}

// Two copies of the game may open a new file at once: the journal mode is
// switched under the busy timeout, and the tables are made in one immediate
// transaction that the second copy finds done.
SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::configure() {
    OpenAttempt attempt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(openBusyTimeoutMs_);
    do {
        attempt = execute("PRAGMA journal_mode=WAL");
    } while (!attempt.opened() && isBusy(sqlite3_extended_errcode(database_.get())) &&
             std::chrono::steady_clock::now() < deadline);
    if (attempt.opened()) attempt = execute("PRAGMA synchronous=NORMAL");
    // A file that has its tables needs no write to open, so another process
    // holding the write lock keeps neither the player's progress from showing
    // nor the game from queueing its writes.
    if (attempt.opened() && schemaComplete_) return attempt;
    if (attempt.opened()) attempt = execute("BEGIN IMMEDIATE");
    if (attempt.opened()) attempt = execute(kCreateTable);
    if (attempt.opened()) attempt = execute(kCreateKeptTable);
    if (attempt.opened()) attempt = execute(kCreateKeepTrigger);
    if (attempt.opened()) attempt = execute("COMMIT");
    if (!attempt.opened() && sqlite3_get_autocommit(database_.get()) == 0) execute("ROLLBACK");
    return attempt;
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::prepareTable() {
    table_ = std::make_unique<PreferenceTable>(database_.get());
    if (table_->ok()) return {};
    OpenAttempt attempt = failure(table_->resultCode());
    // The table passed the shape check, so a statement that does not compile
    // means the schema around it is not ours.
    if (attempt.outcome == OpenAttempt::Outcome::Failed && (table_->resultCode() & 0xff) == SQLITE_ERROR) {
        attempt.outcome = OpenAttempt::Outcome::Damaged;
    }
    table_.reset();
    return attempt;
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::execute(const char* sql) {
    const int resultCode = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
    return resultCode == SQLITE_OK ? OpenAttempt{} : failure(resultCode);
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::failure(int resultCode) {
    const char* message = database_ != nullptr ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(resultCode);
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {OpenAttempt::Outcome::Damaged, message};
    if (primary == SQLITE_READONLY) return {OpenAttempt::Outcome::ReadOnly, message};
    if (isBusy(resultCode)) return {OpenAttempt::Outcome::Busy, message};
    return {OpenAttempt::Outcome::Failed, message};
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::replaceDamagedFile(const std::string& why) {
    closeDatabase();
    const std::string target = unusedAsidePath(path_);
    if (std::string problem = moveAside(path_, target); !problem.empty()) {
        return {OpenAttempt::Outcome::Failed, "it is damaged and cannot be moved aside: " + problem};
    }
    const bool strange = why.starts_with("it holds");
    movedAside_ = "preferences file " + path_ + (strange ? " could not be trusted (" + why + ")" : " was damaged") +
                  "; moved aside to " + target + "; starting with defaults";
    log_.line(movedAside_);
    OpenAttempt fresh = openDatabase();
    // A fresh file that reads as damaged is not worth another move.
    if (fresh.outcome == OpenAttempt::Outcome::Damaged) fresh.outcome = OpenAttempt::Outcome::Failed;
    return fresh;
}

// The player's progress is shown and played with; only saving is impossible.
SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::loadReadOnly(const std::string& why) {
    closeDatabase();
    notSavedReason_ = "preferences file " + path_ + " cannot be written: " + why;
    int resultCode = SQLITE_CANTOPEN;
    // Immutable first: a plain read-only open of a WAL file makes its -wal and
    // -shm files, with the file's own read-only mode, and a later run that may
    // write finds them in its way.
    for (const bool immutable : {true, false}) {
        sqlite3* raw = nullptr;
        const std::string name = immutable ? immutableUri(path_) : path_;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        resultCode = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        database_.reset(raw);
        if (raw != nullptr) SqliteHardening::apply(raw);
        if (resultCode == SQLITE_OK) {
            PreferenceTable table(raw);
            resultCode = table.ok() ? table.forEachRow([this](std::string key, const StoredValue& stored) {
                const std::optional<int> number = stored.kind != "string" ? stored.asInt() : std::nullopt;
                const std::optional<std::string> text = stored.asString();
                if (number) {
                    fallback_.setInt(key, *number);
                } else if (text) {
                    fallback_.setString(key, *text);
                }
            })
                                    : table.resultCode();
        }
        database_.reset();
        if (resultCode == SQLITE_OK) break;
    }
    if (resultCode != SQLITE_OK)
        notSavedReason_ += "; its values cannot be read either (" + std::string(sqlite3_errstr(resultCode)) + ")";
    log_.line(notSavedReason_ + "; playing with its values, progress will not be saved");
    return {};
}

// The player plays on at once, in memory; the probe's thread keeps trying the
// file, and the game thread takes it up at its next use once a read went through.
void SqlitePreferenceStore::waitForFile(const std::string& why) {
    closeDatabase();
    busyReason_ = why;
    notSavedReason_ = "preferences file " + path_ + " is locked by another program (" + why + ")";
    log_.line(notSavedReason_ + "; keeping progress in memory and trying the file again in the background");
    probe_ = std::make_unique<BusyFileProbe>(path_);
}

bool SqlitePreferenceStore::live() {
    takeUpFileIfFree();
    return table_ != nullptr;
}

void SqlitePreferenceStore::takeUpFileIfFree() {
    if (!probe_ || !probe_->readable()) return;
    probe_.reset();
    openAfterWaiting(kTakeUpBusyTimeoutMs, true);
}

// Opens the file that was busy; true when it is in use. Locked again, it is
// waited for again unless the game is closing; any other trouble ends the
// wait as it would have at start, the values staying in memory.
bool SqlitePreferenceStore::openAfterWaiting(int busyTimeoutMs, bool waitOnWhenBusy) {
    openBusyTimeoutMs_ = busyTimeoutMs;
    OpenAttempt attempt = openDatabase();
    if (attempt.outcome == OpenAttempt::Outcome::Damaged) attempt = replaceDamagedFile(attempt.reason);
    if (attempt.outcome == OpenAttempt::Outcome::Busy) {
        busyReason_ = attempt.reason;
        if (waitOnWhenBusy) probe_ = std::make_unique<BusyFileProbe>(path_);
        return false;
    }
    const std::size_t changes = changesWhileBusy_.size();
    if (attempt.outcome == OpenAttempt::Outcome::ReadOnly) {
        // The file's values, with this run's changes made again over them.
        fallback_.clear();
        loadReadOnly(attempt.reason);
        makeChangesWhileBusyAgain();
        return false;
    }
    if (!attempt.opened()) {
        closeDatabase();
        changesWhileBusy_.take();
        notSavedReason_ = "preferences file " + path_ + " could not be opened (" + attempt.reason + ")";
        log_.line(notSavedReason_ + "; keeping preferences in memory for this run");
        return false;
    }
    notSavedReason_.clear();
    makeChangesWhileBusyAgain();
    savedAgain_ =
        "progress is saved again: preferences file " + path_ + " came free" +
        (changes > 0 ? " and holds the " + std::to_string(changes) + " changes made meanwhile" : std::string());
    savedAgainAt_ = std::chrono::steady_clock::now();
    log_.line(savedAgain_);
    return true;
}

// In order, through the store's own steps: an add adds to what the file holds
// (coins earned while busy come on top of the coins saved), a purchase is the
// file's own check-and-pay, a set is the player's latest choice unless it only
// filled in a default.
void SqlitePreferenceStore::makeChangesWhileBusyAgain() {
    for (const ChangesWhileBusy::Change& change : changesWhileBusy_.take()) {
        const PreferenceWrite& write = change.write;
        if (change.fillsDefault && hasValue(write.key)) continue;
        switch (write.kind) {
            case PreferenceWrite::Kind::SetInt: setInt(write.key, write.number); break;
            case PreferenceWrite::Kind::SetString: setString(write.key, write.text); break;
            case PreferenceWrite::Kind::AddInt: addInt(write.key, write.number, write.low, write.high); break;
            case PreferenceWrite::Kind::Buy: buy(write.key, write.text, write.number); break;
        }
    }
}

// A key that cannot be read counts as held, so a default never replaces it.
bool SqlitePreferenceStore::hasValue(std::string_view key) {
    if (!table_) return fallback_.holds(key);
    std::lock_guard lock(pending_->mutex());
    if (pending_->touches(key)) return true;
    std::optional<StoredValue> stored;
    return table_->read(key, stored) != SQLITE_OK || stored.has_value();
}

void SqlitePreferenceStore::keepWhileBusy(PreferenceWrite write) {
    if (!probe_) return;
    const bool set = write.kind == PreferenceWrite::Kind::SetInt || write.kind == PreferenceWrite::Kind::SetString;
    const bool fillsDefault = set && !fallback_.holds(write.key);
    changesWhileBusy_.add(std::move(write), fillsDefault);
}

// Without a second connection SQLite keeps checkpointing inside the writes,
// which is slower now and then but still correct.
void SqlitePreferenceStore::startCheckpointer() {
    auto checkpointer = std::make_unique<WalCheckpointer>(path_);
    if (!checkpointer->running()) return;
    checkpointer_ = std::move(checkpointer);
    sqlite3_wal_hook(database_.get(), &requestCheckpointWhenLong, checkpointer_.get());
}

void SqlitePreferenceStore::closeDatabase() {
    saveWhatIsPending();
    if (database_ != nullptr) sqlite3_wal_hook(database_.get(), nullptr, nullptr);
    checkpointer_.reset();
    table_.reset();
    database_.reset();
}

// On the way out the retrying thread stops; what it could not save yet gets
// one last, longer wait here.
void SqlitePreferenceStore::saveWhatIsPending() {
    if (!pending_) return;
    const std::vector<PreferenceWrite> left = pending_->stopAndTakeAll();
    pending_.reset();
    if (left.empty() || !table_) return;
    sqlite3_busy_timeout(database_.get(), kClosingBusyTimeoutMs);
    const int resultCode = table_->applyAll(left);
    if (resultCode != SQLITE_OK) {
        unsavedAtClose_ = std::to_string(left.size()) +
                          " changes to the saved progress could not be saved: " + "preferences file " + path_ +
                          " stayed busy for " + std::to_string(kClosingBusyTimeoutMs / 1000) + " s (" +
                          sqlite3_errstr(resultCode) + ")";
        log_.line(unsavedAtClose_);
    }
}

// What the last run of writes left is said where the player sees it: the
// values in memory until now stay readable for the run's last summary.
std::string SqlitePreferenceStore::storageNotice() {
    live();
    std::string notice = movedAside_;
    const auto add = [&notice](const std::string& text) { notice += (notice.empty() ? "" : "; ") + text; };
    if (probe_) {
        add("progress is kept in memory for now: preferences file " + path_ + " is locked by another program (" +
            busyReason_ + "); trying it again in the background");
    } else if (!persistent()) {
        add("progress will not be saved: " + notSavedReason_);
    } else if (!savedAgain_.empty() && std::chrono::steady_clock::now() - savedAgainAt_ < kSavedAgainShown) {
        add(savedAgain_);
    }
    return notice;
}

std::string SqlitePreferenceStore::saveBeforeExit() {
    if (probe_) {
        // The probe's thread may not have seen the lock go yet: one last, longer try.
        probe_.reset();
        // Still locked, the changes stay unmade; other trouble already said its own.
        if (!openAfterWaiting(kClosingBusyTimeoutMs, false) && changesWhileBusy_.size() > 0) {
            unsavedAtClose_ = std::to_string(changesWhileBusy_.take().size()) +
                              " changes to the saved progress could not be saved: preferences file " + path_ +
                              " stayed locked for " + std::to_string(kClosingBusyTimeoutMs / 1000) + " s (" +
                              busyReason_ + ")";
            log_.line(unsavedAtClose_);
        }
    }
    if (!table_) return unsavedAtClose_;
    for (const PreferenceEntry& entry : entries()) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                    fallback_.setInt(entry.key, value);
                } else {
                    fallback_.setString(entry.key, value);
                }
            },
            entry.value);
    }
    closeDatabase();
    return unsavedAtClose_;
}

std::size_t SqlitePreferenceStore::pendingWrites() {
    if (!pending_) return 0;
    std::lock_guard lock(pending_->mutex());
    return pending_->size();
}

// The key's value in the file as the game would read it, for folding pending
// writes over it; a row of the other kind counts as absent.
std::optional<PendingWrites::Value> SqlitePreferenceStore::fileValue(std::string_view key, bool wantInt) {
    std::optional<StoredValue> stored;
    if (table_->read(key, stored) != SQLITE_OK || !stored) return std::nullopt;
    if (wantInt) {
        if (std::optional<int> number = stored->asInt()) return *number;
    } else if (std::optional<std::string> text = stored->asString()) {
        return *text;
    }
    return std::nullopt;
}

int SqlitePreferenceStore::getInt(std::string_view key, int defaultValue) {
    if (!live()) return fallback_.getInt(key, defaultValue);
    std::lock_guard lock(pending_->mutex());
    if (pending_->touches(key)) {
        const std::optional<PendingWrites::Value> value = pending_->fold(key, fileValue(key, true));
        return value ? PendingWrites::wholeOf(*value).value_or(defaultValue) : defaultValue;
    }
    std::optional<StoredValue> stored;
    if (const int resultCode = table_->read(key, stored); resultCode != SQLITE_OK) {
        reportFailure("read \"" + std::string(key) + "\"", resultCode);
        return defaultValue;
    }
    if (!stored) return defaultValue;
    if (std::optional<int> number = stored->asInt()) return *number;
    reportForeign(key, *stored, "a whole number");
    return defaultValue;
}

std::string SqlitePreferenceStore::getString(std::string_view key) {
    if (!live()) return fallback_.getString(key);
    std::lock_guard lock(pending_->mutex());
    if (pending_->touches(key)) {
        const std::optional<PendingWrites::Value> value = pending_->fold(key, fileValue(key, false));
        return value ? PendingWrites::textOf(*value) : std::string();
    }
    std::optional<StoredValue> stored;
    if (const int resultCode = table_->read(key, stored); resultCode != SQLITE_OK) {
        reportFailure("read \"" + std::string(key) + "\"", resultCode);
        return {};
    }
    if (!stored) return {};
    if (std::optional<std::string> text = stored->asString()) return *text;
    reportForeign(key, *stored, "a string");
    return {};
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    if (!live()) {
        keepWhileBusy({PreferenceWrite::Kind::SetInt, std::string(key), value, {}, INT_MIN, INT_MAX});
        fallback_.setInt(key, value);
        return;
    }
    submit({PreferenceWrite::Kind::SetInt, std::string(key), value, {}, INT_MIN, INT_MAX});
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    if (!live()) {
        keepWhileBusy({PreferenceWrite::Kind::SetString, std::string(key), 0, std::string(value), INT_MIN, INT_MAX});
        fallback_.setString(key, value);
        return;
    }
    submit({PreferenceWrite::Kind::SetString, std::string(key), 0, std::string(value), INT_MIN, INT_MAX});
}

int SqlitePreferenceStore::addInt(std::string_view key, int amount, int low, int high) {
    if (!live()) {
        keepWhileBusy({PreferenceWrite::Kind::AddInt, std::string(key), amount, {}, low, high});
        return fallback_.addInt(key, amount, low, high);
    }
    return submit({PreferenceWrite::Kind::AddInt, std::string(key), amount, {}, low, high});
}

Purchase SqlitePreferenceStore::buy(std::string_view item, std::string_view coins, int price) {
    if (!live()) {
        keepWhileBusy({PreferenceWrite::Kind::Buy, std::string(item), price, std::string(coins), INT_MIN, INT_MAX});
        return fallback_.buy(item, coins, price);
    }
    PreferenceWrite write{PreferenceWrite::Kind::Buy, std::string(item), price, std::string(coins), INT_MIN, INT_MAX};
    std::lock_guard lock(pending_->mutex());
    if (pending_->empty()) {
        int outcome = 0;
        const int resultCode = table_->apply(write, &outcome);
        if (resultCode == SQLITE_OK) {
            failureReported_ = false;
            return static_cast<Purchase>(outcome);
        }
        reportFailure("save the purchase of \"" + write.key + "\"", resultCode);
    }
    pending_->add(std::move(write));
    return Purchase::Waiting;
}

// Straight into the file when nothing waits before it; otherwise, or when the
// file is busy, behind the writes that wait, so the order of writes holds.
int SqlitePreferenceStore::submit(PreferenceWrite write) {
    std::lock_guard lock(pending_->mutex());
    if (pending_->empty()) {
        int result = 0;
        const int resultCode = table_->apply(write, &result);
        if (resultCode == SQLITE_OK) {
            failureReported_ = false;
            return result;
        }
        reportFailure("save \"" + write.key + "\"", resultCode);
    }
    const std::string key = write.key;
    const bool wantInt = write.kind != PreferenceWrite::Kind::SetString;
    pending_->add(std::move(write));
    const std::optional<PendingWrites::Value> value = pending_->fold(key, fileValue(key, wantInt));
    return value ? PendingWrites::wholeOf(*value).value_or(0) : 0;
}

std::vector<PreferenceEntry> SqlitePreferenceStore::entries() {
    if (!live()) return fallback_.entries();
    std::lock_guard lock(pending_->mutex());
    std::map<std::string, PendingWrites::Value, std::less<>> values;
    const int resultCode = table_->forEachRow([&values](std::string key, const StoredValue& stored) {
        const std::optional<int> number = stored.kind != "string" ? stored.asInt() : std::nullopt;
        if (number) {
            values.emplace(std::move(key), *number);
        } else if (std::optional<std::string> text = stored.asString()) {
            values.emplace(std::move(key), std::move(*text));
        }
    });
    if (resultCode != SQLITE_OK) reportFailure("list the preferences", resultCode);
    for (const std::string& key : pending_->keys()) {
        auto found = values.find(key);
        std::optional<PendingWrites::Value> value = pending_->fold(
            key, found != values.end() ? std::optional<PendingWrites::Value>(found->second) : std::nullopt);
        if (value) values.insert_or_assign(key, *value);
    }
    std::vector<PreferenceEntry> result;
    result.reserve(values.size());
    for (auto& [key, value] : values) result.push_back({key, std::move(value)});
    return result;
}

// A failing disk fails every write; one line per run of failures keeps the log
// readable while the score is saved every 0.8 s.
void SqlitePreferenceStore::reportFailure(const std::string& action, int resultCode) {
    if (failureReported_) return;
    failureReported_ = true;
    const bool isWrite = action.starts_with("save");
    log_.line("preferences file " + path_ + ": could not " + action + " (" + sqlite3_errstr(resultCode) + ")" +
              (isWrite ? "; keeping the change and saving it as soon as the file lets us" : ""));
}

void SqlitePreferenceStore::reportForeign(std::string_view key, const StoredValue& stored, const char* wanted) {
    if (!reportedForeign_.emplace(key).second) return;
    log_.line("preferences file " + path_ + ": \"" + std::string(key) + "\" holds " + stored.describe() +
              ", which is not " + wanted + "; using the default, and the row is kept in table preferences_kept " +
              "when it is next written");
}

}  // namespace motolane
