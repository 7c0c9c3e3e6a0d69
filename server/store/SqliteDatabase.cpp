/*
 * Keeps one connection and a cache of compiled statements, both guarded by the mutex that a
 * transaction holds from BEGIN to COMMIT or ROLLBACK. The session given to the callback only
 * forwards to the shared statement runner, which binds, steps and copies out the rows. The
 * connection is opened without SQLite's own locking, so statements must run inside a transaction,
 * and a callback that starts another transaction on the same object would deadlock.
 */
#include "server/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace motolane {

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetries = 20;

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

void bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        const std::string& bytes = std::get<SqlBlob>(value).bytes;
        sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
}

// Numbers come back as their text, so an integer 42 reads as "42". The type is checked first
// because a zero-length blob also yields a null pointer, yet must stay an empty string and not
// become NULL.
std::optional<std::string> cell(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    const void* data = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return data == nullptr ? std::string()
                           : std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// The low byte is the primary result code, so an extended code such as 517 (5 + 2 * 256) still
// counts as SQLITE_BUSY, which is 5.
bool busy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

}  // namespace

class SqliteDatabase::Session : public SqlSession {
public:
    explicit Session(SqliteDatabase& owner) : owner_(owner) {}
    SqlRows query(const std::string& sql, const std::vector<SqlValue>& params) override {
        return owner_.run(sql, params);
    }

private:
    SqliteDatabase& owner_;
};

SqliteDatabase::SqliteDatabase(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    if (absolute.has_parent_path()) std::filesystem::create_directories(absolute.parent_path(), ignored);
    // An absolute path never reads as a URI with options of its own.
    if (sqlite3_open_v2(absolute.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite can hand back a handle even when opening fails, and the destructor does not run
        // after a throwing constructor. The message is copied first because it belongs to the
        // handle.
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + absolute.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    execute("PRAGMA foreign_keys=ON");
}

SqliteDatabase::~SqliteDatabase() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteDatabase::execute(const char* sql) {
    for (int attempt = 0;; ++attempt) {
        const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) return;
        // Gives up on the 21st busy answer, after 20 pauses of 10 ms on top of SQLite's own busy
        // timeout. Other errors fail at once.
        if (busy(code) && attempt >= kBusyRetries) throw StorageUnavailable(std::string("database busy: ") + sql);
        if (!busy(code)) fail(db_, sql);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

sqlite3_stmt* SqliteDatabase::prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        fail(db_, "cannot prepare " + sql);
    }
    statements_.emplace(sql, statement);
    return statement;
}

SqlRows SqliteDatabase::run(const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = prepared(sql);
    sqlite3_reset(statement);
    // A reset keeps the old bindings, so without this a cached statement could reuse values from
    // its previous run.
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite treats $1 as a name and numbers parameters by first appearance: in "a = $2 AND b
        // = $1", $2 has index 1. Looking up the name keeps params in the order callers pass them.
        // Index 0 means the statement does not use that parameter.
        const std::string name = "$" + std::to_string(i + 1);
        const int index = sqlite3_bind_parameter_index(statement, name.c_str());
        if (index > 0) bind(statement, index, params[i]);
    }
    SqlRows rows;
    for (;;) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) break;
        if (code != SQLITE_ROW) {
            sqlite3_reset(statement);
            if (busy(code)) throw StorageUnavailable(std::string("database busy: ") + sqlite3_errmsg(db_));
            if ((code & 0xff) == SQLITE_CONSTRAINT) throw SqlConstraintViolation(sqlite3_errmsg(db_));
            fail(db_, "statement failed");
        }
        SqlRow row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) row.push_back(cell(statement, c));
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    return rows;
}

void SqliteDatabase::transaction(const std::function<void(SqlSession&)>& work) {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock at once, so two processes on one file
    // never both read a queued run and then both claim it.
    execute("BEGIN IMMEDIATE");
    try {
        Session session(*this);
        work(session);
        execute("COMMIT");
    } catch (...) {
        // Called directly rather than through execute, so a failing rollback cannot replace the
        // exception being passed on. A failed COMMIT also ends up here.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace motolane
