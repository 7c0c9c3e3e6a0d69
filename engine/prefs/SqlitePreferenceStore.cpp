#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/services/Log.h"

namespace motolane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
constexpr const char* kTableShape =
    "SELECT name, pk FROM pragma_table_info('preferences') ORDER BY cid";
constexpr const char* kSelectValue = "SELECT kind, value FROM preferences WHERE key = ?1";
constexpr const char* kUpsertValue =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM preferences ORDER BY key";

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";

// Another process of the game may hold the write lock for a moment; waiting a
// little beats dropping the write, waiting long would stall the frame.
constexpr int kBusyTimeoutMs = 200;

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

// Resets a statement when a call leaves, however it leaves, so the next call
// starts clean and no read transaction stays open.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (data == nullptr) return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Rows are only written by this class, but the file is the user's: a row edited
// by hand into something else reads as absent rather than as a wrong value.
std::optional<int> columnInt(sqlite3_stmt* statement, int kindColumn, int valueColumn) {
    if (columnText(statement, kindColumn) != kIntKind) return std::nullopt;
    if (sqlite3_column_type(statement, valueColumn) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(statement, valueColumn);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<std::string> columnString(sqlite3_stmt* statement, int kindColumn, int valueColumn) {
    if (columnText(statement, kindColumn) != kStringKind) return std::nullopt;
    if (sqlite3_column_type(statement, valueColumn) != SQLITE_TEXT) return std::nullopt;
    return std::string(columnText(statement, valueColumn));
}

bool isDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

}  // namespace

struct SqlitePreferenceStore::OpenAttempt {
    enum class Outcome { Opened, Damaged, Failed };
    Outcome outcome = Outcome::Opened;
    std::string reason;

    bool opened() const { return outcome == Outcome::Opened; }
};

void SqlitePreferenceStore::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SqlitePreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& path, Log log)
    : path_(absolutePath(path)), log_(log) {
    OpenAttempt attempt;
    if (path_.empty()) {
        // SQLite would open a nameless temporary file that vanishes on close.
        attempt = {OpenAttempt::Outcome::Failed, "no file name given"};
    } else if (std::string problem = createParentDirectories(path_); !problem.empty()) {
        attempt = {OpenAttempt::Outcome::Failed, problem};
    } else {
        attempt = openDatabase();
    }
    if (attempt.outcome == OpenAttempt::Outcome::Damaged) attempt = replaceDamagedFile();
    if (!attempt.opened()) {
        closeDatabase();
        log_.line("preferences file " + path_ + " could not be opened (" + attempt.reason +
                  "); keeping preferences in memory for this run");
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { closeDatabase(); }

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
    const int resultCode =
        sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(raw);  // closed even when opening failed
    if (resultCode != SQLITE_OK) return failure(resultCode);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Nothing is written before the file is known to be sound, so a damaged file
    // is moved aside exactly as it was found.
    OpenAttempt attempt = checkIntegrity();
    bool tableExists = false;
    if (attempt.opened()) attempt = checkTableShape(tableExists);
    if (attempt.opened()) attempt = configure(tableExists);
    if (attempt.opened()) attempt = prepareStatements();
    if (attempt.opened()) {
        startCheckpointer();
    } else {
        closeDatabase();
    }
    return attempt;
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::checkIntegrity() {
    Statement check;
    if (OpenAttempt attempt = prepare("PRAGMA quick_check", check); !attempt.opened()) {
        return attempt;
    }
    int resultCode = SQLITE_OK;
    while ((resultCode = sqlite3_step(check.get())) == SQLITE_ROW) {
        if (columnText(check.get(), 0) != "ok") {
            return {OpenAttempt::Outcome::Damaged, std::string(columnText(check.get(), 0))};
        }
    }
    return resultCode == SQLITE_DONE ? OpenAttempt{} : failure(resultCode);
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::checkTableShape(bool& tableExists) {
    Statement shape;
    if (OpenAttempt attempt = prepare(kTableShape, shape); !attempt.opened()) return attempt;
    const std::string_view expected[] = {"key", "kind", "value"};
    std::size_t columns = 0;
    bool matches = true;
    int resultCode = SQLITE_OK;
    while ((resultCode = sqlite3_step(shape.get())) == SQLITE_ROW) {
        const bool isKey = columns == 0;
        matches = matches && columns < std::size(expected) &&
                  columnText(shape.get(), 0) == expected[columns] &&
                  (sqlite3_column_int(shape.get(), 1) == 1) == isKey;
        ++columns;
    }
    if (resultCode != SQLITE_DONE) return failure(resultCode);
    tableExists = columns > 0;
    if (tableExists && (!matches || columns != std::size(expected))) {
        return {OpenAttempt::Outcome::Damaged, "table preferences has the wrong columns"};
    }
    return {};
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::configure(bool tableExists) {
    OpenAttempt attempt = execute("PRAGMA journal_mode=WAL");
    if (attempt.opened()) attempt = execute("PRAGMA synchronous=NORMAL");
    if (attempt.opened() && !tableExists) attempt = execute(kCreateTable);
    return attempt;
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::prepareStatements() {
    OpenAttempt attempt = prepare(kSelectValue, selectValue_);
    if (attempt.opened()) attempt = prepare(kUpsertValue, upsertValue_);
    if (attempt.opened()) attempt = prepare(kSelectAll, selectAll_);
    // The table passed the shape check, so a statement that does not compile
    // means the schema around it is not ours.
    if (attempt.outcome == OpenAttempt::Outcome::Failed &&
        (sqlite3_errcode(database_.get()) & 0xff) == SQLITE_ERROR) {
        attempt.outcome = OpenAttempt::Outcome::Damaged;
    }
    return attempt;
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::prepare(const char* sql,
                                                                  Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int resultCode =
        sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return resultCode == SQLITE_OK ? OpenAttempt{} : failure(resultCode);
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::execute(const char* sql) {
    const int resultCode = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
    return resultCode == SQLITE_OK ? OpenAttempt{} : failure(resultCode);
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::failure(int resultCode) {
    const char* message =
        database_ != nullptr ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(resultCode);
    return {isDamage(resultCode) ? OpenAttempt::Outcome::Damaged : OpenAttempt::Outcome::Failed,
            message};
}

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::replaceDamagedFile() {
    closeDatabase();
    const std::string target = unusedAsidePath(path_);
    if (std::string problem = moveAside(path_, target); !problem.empty()) {
        return {OpenAttempt::Outcome::Failed, "it is damaged and cannot be moved aside: " + problem};
    }
    log_.line("preferences file " + path_ + " was damaged; moved aside to " + target +
              "; starting with defaults");
    OpenAttempt fresh = openDatabase();
    // A fresh file that reads as damaged is not worth another move.
    if (fresh.outcome == OpenAttempt::Outcome::Damaged) fresh.outcome = OpenAttempt::Outcome::Failed;
    return fresh;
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
    if (database_ != nullptr) sqlite3_wal_hook(database_.get(), nullptr, nullptr);
    checkpointer_.reset();
    selectValue_.reset();
    upsertValue_.reset();
    selectAll_.reset();
    database_.reset();
}

int SqlitePreferenceStore::getInt(std::string_view key, int defaultValue) {
    if (!database_) return fallback_.getInt(key, defaultValue);
    sqlite3_stmt* statement = selectValue_.get();
    ResetOnExit reset(statement);
    bindText(statement, 1, key);
    const int resultCode = sqlite3_step(statement);
    if (resultCode == SQLITE_ROW) return columnInt(statement, 0, 1).value_or(defaultValue);
    if (resultCode != SQLITE_DONE) reportFailure("read \"" + std::string(key) + "\"");
    return defaultValue;
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    if (!database_) {
        fallback_.setInt(key, value);
        return;
    }
    sqlite3_stmt* statement = upsertValue_.get();
    ResetOnExit reset(statement);
    bindText(statement, 2, kIntKind);
    sqlite3_bind_int(statement, 3, value);
    runUpsert(key);
}

std::string SqlitePreferenceStore::getString(std::string_view key) {
    if (!database_) return fallback_.getString(key);
    sqlite3_stmt* statement = selectValue_.get();
    ResetOnExit reset(statement);
    bindText(statement, 1, key);
    const int resultCode = sqlite3_step(statement);
    if (resultCode == SQLITE_ROW) return columnString(statement, 0, 1).value_or(std::string());
    if (resultCode != SQLITE_DONE) reportFailure("read \"" + std::string(key) + "\"");
    return {};
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    if (!database_) {
        fallback_.setString(key, value);
        return;
    }
    sqlite3_stmt* statement = upsertValue_.get();
    ResetOnExit reset(statement);
    bindText(statement, 2, kStringKind);
    bindText(statement, 3, value);
    runUpsert(key);
}

void SqlitePreferenceStore::runUpsert(std::string_view key) {
    sqlite3_stmt* statement = upsertValue_.get();
    bindText(statement, 1, key);
    if (sqlite3_step(statement) == SQLITE_DONE) {
        failureReported_ = false;
    } else {
        reportFailure("save \"" + std::string(key) + "\"");
    }
}

std::vector<PreferenceEntry> SqlitePreferenceStore::entries() {
    if (!database_) return fallback_.entries();
    sqlite3_stmt* statement = selectAll_.get();
    ResetOnExit reset(statement);
    std::vector<PreferenceEntry> result;
    int resultCode = SQLITE_OK;
    while ((resultCode = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key(columnText(statement, 0));
        if (auto number = columnInt(statement, 1, 2)) {
            result.push_back({std::move(key), *number});
        } else if (auto text = columnString(statement, 1, 2)) {
            result.push_back({std::move(key), std::move(*text)});
        }
    }
    if (resultCode != SQLITE_DONE) reportFailure("list the preferences");
    return result;
}

// A failing disk fails every write; one line per run of failures keeps the log
// readable while the score is saved every 0.8 s.
void SqlitePreferenceStore::reportFailure(const std::string& action) {
    if (failureReported_) return;
    failureReported_ = true;
    log_.line("preferences file " + path_ + ": could not " + action + " (" +
              sqlite3_errmsg(database_.get()) + ")");
}

}  // namespace motolane
