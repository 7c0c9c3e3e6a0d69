/*
 * Keeps rides, daily attempts and their coins in an SQLite file, falling back to memory_ whenever
 * database_ is null. open() and then prepare() must both succeed before the file is used; their
 * failures go through useMemory(), which either gives the file up for good or starts a probe. The
 * public calls that read or keep records first call takeUpFileIfFree(), so a file that came free
 * is picked up on the caller's thread. Statement carries a sticky ok flag through binding and
 * stepping, which lets a whole chain of calls be checked once at its end.
 */
#include "platform/native/records/SqliteRecordStore.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <climits>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"
#include "platform/native/prefs/BusyFileProbe.h"
#include "platform/native/prefs/SqliteHardening.h"

namespace motolane {

namespace {

constexpr int kBusyTimeoutMs = 2000;
// Taking the file up happens on the game thread: it waits only this long.
constexpr int kTakeUpBusyTimeoutMs = 100;
constexpr auto kSavedAgainShown = std::chrono::seconds(10);

// SQLite keeps the primary code in the low byte of an extended one: 517 (SQLITE_BUSY_SNAPSHOT) &
// 0xff is 5, SQLITE_BUSY.
bool isBusy(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Each entry brings the tables from the version before it to its own.
constexpr std::array<const char*, SqliteRecordStore::schemaVersion> kMigrations{
    // 1: the rides and the daily days.
    "CREATE TABLE records_rides ("
    " id INTEGER PRIMARY KEY, mode TEXT NOT NULL, location TEXT NOT NULL, score INTEGER NOT NULL,"
    " distance INTEGER NOT NULL, closecalls INTEGER NOT NULL, over100 INTEGER NOT NULL, day TEXT NOT NULL,"
    " daily INTEGER NOT NULL, replay BLOB NOT NULL DEFAULT x'');"
    "CREATE TABLE records_days (day TEXT PRIMARY KEY NOT NULL, attempts INTEGER NOT NULL, best INTEGER);",
    // 2: the ten best are read by mode and location, best first.
    "CREATE INDEX records_rides_rank ON records_rides (mode, location, score DESC, id);",
    // 3: where in its replay each ride's race began, for its ghost.
    "ALTER TABLE records_rides ADD COLUMN replay_from INTEGER NOT NULL DEFAULT 0;",
};

// Stands outside the migrations because the schema version that selects them is read from this
// table.
constexpr const char* kCreateMeta =
    "CREATE TABLE IF NOT EXISTS records_meta (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
// rideFrom() reads these by position, so a column added or moved here must be matched there.
constexpr const char* kRideColumns =
    "mode, location, score, distance, closecalls, over100, day, daily, replay, replay_from";

// One prepared statement, finalized when it goes.
class Statement {
public:
    // SQL that does not compile leaves ok_ false; the binds and row() then do nothing, and
    // finalizing the null statement is harmless.
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
    // statement is stepped. Indexes start at 1, unlike the columns read below, which start at 0.
    Statement& bind(int i, std::string_view text) {
        if (ok_)
            ok_ =
                sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement& bind(int i, long long value) {
        if (ok_) ok_ = sqlite3_bind_int64(stmt_, i, value) == SQLITE_OK;
        return *this;
    }
    // An empty string still has a non-null data(), so it is bound as a zero-length blob and not as
    // NULL, which the replay column refuses.
    Statement& blob(int i, const std::string& bytes) {
        if (ok_)
            ok_ = sqlite3_bind_blob(stmt_, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) ==
                  SQLITE_OK;
        return *this;
    }
    // True while a row is there; a fault ends the rows and fails ok().
    bool row() {
        if (!ok_) return false;
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        ok_ = rc == SQLITE_DONE;
        return false;
    }
    // Steps once, which completes a statement that returns no rows; the result is false if
    // preparing, binding or stepping failed.
    bool run() {
        row();
        return ok_;
    }
    bool ok() const { return ok_; }
    long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    // The file can hold 64-bit numbers, so they are clamped and not cut: 3000000000 reads as
    // 2147483647.
    int whole(int column) const {
        const long long v = integer(column);
        return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    }
    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p != nullptr ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                            : std::string();
    }
    // SQLite gives a null pointer for a zero-length blob as well as for NULL; both become an empty
    // string.
    std::string bytes(int column) const {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return p != nullptr ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                            : std::string();
    }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

// `first` is the result column where kRideColumns begins, so a query may put other columns ahead
// of them.
RideRecord rideFrom(const Statement& s, int first) {
    RideRecord r;
    r.mode = s.text(first);
    r.location = s.text(first + 1);
    r.score = s.whole(first + 2);
    r.distance = s.whole(first + 3);
    r.closeCalls = s.whole(first + 4);
    r.over100 = s.whole(first + 5);
    r.day = s.text(first + 6);
    r.daily = s.integer(first + 7) != 0;
    r.replay = s.bytes(first + 8);
    r.replayFrom = s.integer(first + 9);
    return r;
}

std::string select(const char* rest) { return std::string("SELECT ") + kRideColumns + " FROM records_rides " + rest; }

// The columns each table must have, in order, for its rows to mean what we
// read; `since` is the schema version that added the last of them.
struct Shape {
    const char* table;
    const char* columns;
    // Begins with a comma when set, as columnsAt() appends it directly to the list.
    const char* added = "";
    int since = 0;
};
constexpr std::array<Shape, 2> kShapes{{
    {"records_rides", "id,mode,location,score,distance,closecalls,over100,day,daily,replay", ",replay_from", 3},
    {"records_days", "day,attempts,best"},
}};

// For records_rides, version 2 expects the list to end at replay, and version 3 expects
// replay_from after it. A table with no added column gives the same list at any version.
std::string columnsAt(const Shape& shape, int version) {
    return std::string(shape.columns) + (version >= shape.since ? shape.added : "");
}

}  // namespace

// sqlite3_close_v2 puts off the real closing while a statement is still unfinalized, where
// sqlite3_close would refuse.
void SqliteRecordStore::Closer::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

// When either step fails, useMemory() has already set the notice and, for a locked file, the
// probe, so nothing more is reported here.
SqliteRecordStore::SqliteRecordStore(const std::string& path, PreferenceStore* prefs, Log log)
    : path_(path), busyTimeoutMs_(kBusyTimeoutMs), prefs_(prefs), log_(log), memory_(prefs) {
    if (!open(path)) return;
    if (!prepare()) database_.reset();
}

SqliteRecordStore::~SqliteRecordStore() = default;

// Looks at the connection's latest error, so it must be asked before another call on database_
// replaces it.
bool SqliteRecordStore::busy() const { return database_ && isBusy(sqlite3_extended_errcode(database_.get())); }

// `why` is a string of its own by now, which matters because callers build it from sqlite3_errmsg,
// whose text belongs to the connection closed here. A busy file gets a probe; any other cause
// leaves the store in memory with no further try.
void SqliteRecordStore::useMemory(const std::string& why, bool busy) {
    database_.reset();
    if (busy) {
        waitForFile(why);
        return;
    }
    notice_ = "records are not saved: " + why;
    log_.line(notice_);
}

// The rides go to memory at once; the probe's thread keeps asking for the lock.
void SqliteRecordStore::waitForFile(const std::string& why) {
    notice_ = "records are kept in memory for now: file " + path_ + " is locked by another program (" + why +
              "); trying it again in the background";
    log_.line(notice_);
    probe_ = std::make_unique<BusyFileProbe>(path_, BusyFileProbe::Access::Write);
}

// Locked again, open() and prepare() start the wait over; the rides of the
// meantime are kept with no coins, as memory paid them when they were kept.
void SqliteRecordStore::takeUpFileIfFree() {
    if (!probe_ || !probe_->readable()) return;
    // The old probe goes before open(), which may set a new one through waitForFile(). It must
    // also be gone before the rides are replayed: keep() calls this method again, which then
    // returns at once, and does not append to keptWhileWaiting_ while the loop walks it. The
    // notice is cleared this early because open() and prepare() can write a new one.
    probe_.reset();
    notice_.clear();
    busyTimeoutMs_ = kTakeUpBusyTimeoutMs;
    const bool opened = open(path_) && prepare();
    busyTimeoutMs_ = kBusyTimeoutMs;
    // The listed rides stay in place, so a later successful take-up can still file them.
    if (!opened) return;
    // The connection was opened with the short wait; from here on it gets the usual one.
    sqlite3_busy_timeout(database_.get(), kBusyTimeoutMs);
    const std::size_t rides = keptWhileWaiting_.size();
    for (const RideRecord& ride : keptWhileWaiting_) keep(ride, 0);
    keptWhileWaiting_.clear();
    savedAgain_ = "records are saved again: file " + path_ + " came free" +
                  (rides > 0 ? " and holds the " + std::to_string(rides) + " rides kept meanwhile" : std::string());
    savedAgainAt_ = std::chrono::steady_clock::now();
    log_.line(savedAgain_);
}

std::string SqliteRecordStore::notice() {
    takeUpFileIfFree();
    // A standing notice, such as the one about damaged records, goes before the good news.
    // Otherwise the message shows until ten seconds have passed, and after that the empty notice_
    // is returned.
    if (notice_.empty() && !savedAgain_.empty() && std::chrono::steady_clock::now() - savedAgainAt_ < kSavedAgainShown)
        return savedAgain_;
    return notice_;
}

bool SqliteRecordStore::exec(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteRecordStore::open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (raw != nullptr) SqliteHardening::apply(raw);
    // SQLite usually hands back a connection even when opening fails, so it is owned before rc is
    // tested. That also keeps it alive for the sqlite3_errmsg call below; without one, the text
    // comes from the code alone.
    database_.reset(raw);
    if (rc != SQLITE_OK) {
        useMemory(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), isBusy(rc));
        return false;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMs_);
    // The file's own triggers and views are not ours to run.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Opening may put off reading the file, so a lock or a file that is no database can first show
    // here. With WAL, NORMAL skips the sync at each commit: a power cut may lose the latest
    // commits but does not corrupt the file.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) {
        useMemory(sqlite3_errmsg(raw), busy());
        return false;
    }
    return true;
}

// Creates or brings up the tables in one transaction; a damaged set is renamed aside first.
bool SqliteRecordStore::prepare() {
    // IMMEDIATE takes the write lock at the start, so no other connection can change the schema
    // version between reading it and migrating.
    if (!exec("BEGIN IMMEDIATE")) {
        useMemory(sqlite3_errmsg(database_.get()), busy());
        return false;
    }
    // Stays 0 when the meta table has no schema row: row() is false but ok() is true, and every
    // migration runs. The block around the read finalizes it before any rollback.
    int version = 0;
    bool ok = exec(kCreateMeta);
    if (ok) {
        Statement read(database_.get(), "SELECT value FROM records_meta WHERE name = 'schema'");
        if (read.row()) version = read.whole(0);
        ok = read.ok();
    }
    // Rolled back and reported as not busy, so no probe is started for it.
    if (ok && version > schemaVersion) {
        exec("ROLLBACK");
        useMemory("they were saved by a newer version of the game, and are left as they are", false);
        return false;
    }
    // Version 0 has no tables to check yet. After setting damaged ones aside the version returns
    // to 0, so migrate() builds new ones within the same transaction.
    if (ok && version > 0 && !tablesLookRight(version)) {
        ok = setAsideDamaged();
        version = 0;
    }
    if (ok) ok = migrate(version);
    if (!ok || !exec("COMMIT")) {
        // Message and busy state are taken before ROLLBACK, which would replace the connection's
        // last error.
        const std::string why = sqlite3_errmsg(database_.get());
        const bool wasBusy = busy();
        exec("ROLLBACK");
        useMemory(why, wasBusy);
        return false;
    }
    return true;
}

// Compares each table's column names, in order, with those its version should have, then has
// SQLite check the table itself. A query that fails counts as not right.
bool SqliteRecordStore::tablesLookRight(int version) {
    for (const Shape& shape : kShapes) {
        std::string columns;
        Statement info(database_.get(), "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
        info.bind(1, shape.table);
        while (info.row()) columns += (columns.empty() ? "" : ",") + info.text(0);
        // A missing table yields no rows, so its empty list differs from the expected one and is
        // refused here.
        if (!info.ok() || columns != columnsAt(shape, version)) return false;
        Statement check(database_.get(), (std::string("PRAGMA integrity_check(") + shape.table + ")").c_str());
        if (!check.row() || check.text(0) != "ok") return false;
    }
    return true;
}

// Kept under a dated name, never deleted: the rows are the player's.
bool SqliteRecordStore::setAsideDamaged() {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string suffix = "_damaged_" + std::to_string(stamp);
    for (const Shape& shape : kShapes) {
        Statement exists(database_.get(), "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
        exists.bind(1, shape.table);
        // Either table may be the missing one; what exists is still renamed.
        if (!exists.row()) continue;
        const std::string sql = std::string("ALTER TABLE ") + shape.table + " RENAME TO " + shape.table + suffix;
        if (!exec(sql.c_str())) return false;
    }
    // The index follows its table through the rename and keeps its own name, so migration 2 would
    // fail to create it again if it stayed.
    exec("DROP INDEX IF EXISTS records_rides_rank");
    notice_ = "the records were damaged: they are kept aside as records_rides" + suffix + " and start over";
    log_.line(notice_);
    return true;
}

// Entry v leads from version v to v + 1: from 1, entries 1 and 2 run and the file ends at 3; from
// 3, nothing runs. The version mark is written in the same savepoint as the tables, so neither can
// stand without the other.
bool SqliteRecordStore::migrate(int from) {
    for (int v = from; v < schemaVersion; ++v) {
        if (!exec("SAVEPOINT records_migration")) return false;
        Statement mark(database_.get(),
                       "INSERT INTO records_meta (name, value) VALUES ('schema', ?1)"
                       " ON CONFLICT (name) DO UPDATE SET value = excluded.value");
        mark.bind(1, v + 1);
        if (!exec(kMigrations[static_cast<std::size_t>(v)]) || !mark.run()) {
            // ROLLBACK TO undoes the step but leaves the savepoint open, hence the RELEASE.
            // Returning false then makes prepare() roll back the earlier steps as well.
            exec("ROLLBACK TO records_migration");
            exec("RELEASE records_migration");
            return false;
        }
        if (!exec("RELEASE records_migration")) return false;
    }
    return true;
}

KeptRide SqliteRecordStore::keep(const RideRecord& ride, int coins) {
    takeUpFileIfFree();
    KeptRide kept;
    if (database_ && keepInFile(ride, coins, kept)) return kept;
    if (database_) {
        // Logged before the rollback, while the connection still holds the error. If BEGIN itself
        // failed, the ROLLBACK has nothing to undo and its result is ignored.
        log_.line(std::string("the ride's record could not be saved: ") + sqlite3_errmsg(database_.get()));
        exec("ROLLBACK");
    }
    // Replaces whatever keepInFile() had filled in before it failed. The coins are passed on in
    // full because the rollback undid any payment in the file.
    kept = memory_.keep(ride, coins);
    kept.saved = false;
    // Without a probe no take-up will follow, so there is no reason to list the ride.
    if (probe_) keptWhileWaiting_.push_back(ride);
    return kept;
}

// Gives the place from 1, 0 when the ride is off the list, or -1 when the query fails. With 900,
// 700 and 700 kept, a new 700 counts three and ranks 4. It must run before the ride is inserted,
// or the ride would count itself.
int SqliteRecordStore::rankOf(const RideRecord& ride) {
    // Every kept ride is earlier, so an equal score ranks above this one.
    Statement above(database_.get(),
                    "SELECT count(*) FROM records_rides WHERE mode = ?1 AND location = ?2 AND score >= ?3");
    above.bind(1, ride.mode).bind(2, ride.location).bind(3, ride.score);
    if (!above.row()) return -1;
    const long long better = above.integer(0);
    return better < listLength ? static_cast<int>(better) + 1 : 0;
}

// A false return can leave the transaction open and `kept` half filled; keep() rolls back and
// overwrites it.
bool SqliteRecordStore::keepInFile(const RideRecord& ride, int coins, KeptRide& kept) {
    sqlite3* db = database_.get();
    if (!exec("BEGIN IMMEDIATE")) return false;
    kept.rank = rankOf(ride);
    if (kept.rank < 0) return false;
    if (ride.daily) {
        Statement attempt(db,
                          "INSERT INTO records_days (day, attempts) VALUES (?1, 1)"
                          " ON CONFLICT (day) DO UPDATE SET attempts = attempts + 1");
        // Counted before anything is decided about the score, so a daily ride that is not stored
        // still uses an attempt.
        if (!attempt.bind(1, ride.day).run()) return false;
        Statement previous(db,
                           "SELECT r.score FROM records_days d JOIN records_rides r ON r.id = d.best WHERE d.day = ?1");
        previous.bind(1, ride.day);
        // No row means the day has no best yet, so this ride becomes it; an equal score does not
        // replace the earlier one. A failed query also gives no row, which is why ok() is checked
        // straight after.
        kept.dailyBest = !previous.row() || ride.score > previous.whole(0);
        if (!previous.ok()) return false;
    }
    // A ride that neither ranks nor leads its day gets no row, but its attempt and coins are still
    // committed.
    if (kept.rank > 0 || kept.dailyBest) {
        Statement insert(
            db,
            "INSERT INTO records_rides (mode, location, score, distance, closecalls, over100, day, daily, replay,"
            " replay_from) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        insert.bind(1, ride.mode).bind(2, ride.location).bind(3, ride.score).bind(4, ride.distance);
        insert.bind(5, ride.closeCalls)
            .bind(6, ride.over100)
            .bind(7, ride.day)
            .bind(8, ride.daily ? 1 : 0)
            .blob(9, ride.replay);
        insert.bind(10, static_cast<long long>(ride.replayFrom));
        if (!insert.run()) return false;
        if (kept.dailyBest) {
            Statement best(db, "UPDATE records_days SET best = ?1 WHERE day = ?2");
            // The row id is that of the insert just above, with no other insert between. The day's
            // former best loses its protection from the pruning that follows.
            if (!best.bind(1, sqlite3_last_insert_rowid(db)).bind(2, ride.day).run()) return false;
        }
    }
    // Past the ten, only a day's best stays.
    Statement prune(db,
                    "DELETE FROM records_rides WHERE mode = ?1 AND location = ?2"
                    " AND id NOT IN (SELECT id FROM records_rides WHERE mode = ?1 AND location = ?2"
                    "                ORDER BY score DESC, id LIMIT ?3)"
                    " AND id NOT IN (SELECT best FROM records_days WHERE best IS NOT NULL)");
    // Runs after the day's best is updated, so the new one is spared. The subquery leaves out
    // NULLs because NOT IN against a list holding a NULL is never true, and nothing would be
    // deleted. Ties go to the lower id, in step with rankOf().
    if (!prune.bind(1, ride.mode).bind(2, ride.location).bind(3, listLength).run()) return false;
    // The coins in the same transaction, as the preference store adds them: held within int.
    Statement pay(db,
                  "INSERT INTO preferences (key, kind, value) VALUES (?1, 'int', max(min(?2, 2147483647), -2147483648))"
                  " ON CONFLICT (key) DO UPDATE SET value = max(min(value + ?2, 2147483647), -2147483648)"
                  " WHERE kind = 'int' AND typeof(value) = 'integer' RETURNING value");
    // The sum is made in 64 bits and then clamped: 2147483600 plus 100 is stored as 2147483647.
    // When the existing row is not an integer of kind int, the WHERE skips it and RETURNING gives
    // no row.
    pay.bind(1, PreferenceKeys::lastscore).bind(2, coins);
    const bool paid = pay.row();
    // This is the new total, not the amount added. Unpaid coins go through prefs_ after the commit
    // instead.
    if (paid) kept.coins = pay.whole(0);
    // Stepping to the end finishes the write statement, which could otherwise hold up COMMIT, and
    // lets ok() report its final result.
    while (pay.row()) {}
    if (!pay.ok() || !exec("COMMIT")) return false;
    // A coin row that is not a plain number is the preference store's to read.
    if (!paid && prefs_ != nullptr) kept.coins = Currency::add(*prefs_, coins);
    return true;
}

std::vector<RideRecord> SqliteRecordStore::best(std::string_view mode, std::string_view location) {
    takeUpFileIfFree();
    if (!database_) return memory_.best(mode, location);
    std::vector<RideRecord> out;
    Statement s(database_.get(), select("WHERE mode = ?1 AND location = ?2 ORDER BY score DESC, id LIMIT ?3").c_str());
    // Equal scores come out oldest first, the same order in which ranks are given. A read fault
    // ends the loop, and the rows read so far are returned.
    s.bind(1, mode).bind(2, location).bind(3, listLength);
    while (s.row()) out.push_back(rideFrom(s, 0));
    return out;
}

std::optional<RideRecord> SqliteRecordStore::dailyBest(std::string_view day) {
    takeUpFileIfFree();
    if (!database_) return memory_.dailyBest(day);
    // An unknown day, or one with no best, makes the subquery NULL; id = NULL matches nothing, so
    // the result is nullopt.
    Statement s(database_.get(), select("WHERE id = (SELECT best FROM records_days WHERE day = ?1)").c_str());
    s.bind(1, day);
    if (s.row()) return rideFrom(s, 0);
    return std::nullopt;
}

std::vector<DailyDay> SqliteRecordStore::days(std::string_view first, std::string_view last) {
    takeUpFileIfFree();
    if (!database_) return memory_.days(first, last);
    std::vector<DailyDay> out;
    Statement s(database_.get(),
                "SELECT d.day, d.attempts, coalesce(r.score, 0) FROM records_days d"
                " LEFT JOIN records_rides r ON r.id = d.best"
                " WHERE d.day BETWEEN ?1 AND ?2 AND d.attempts > 0 ORDER BY d.day DESC");
    // Both ends are included and compared as text, and the newest day comes first. The LEFT JOIN
    // keeps a day that has attempts but no best ride, with a score of 0.
    s.bind(1, first).bind(2, last);
    while (s.row()) out.push_back({s.text(0), s.whole(1), s.whole(2)});
    return out;
}

}  // namespace motolane
