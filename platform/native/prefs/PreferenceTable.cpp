/*
 * Runs preference reads, sets, adds and purchases on one SQLite connection, through statements
 * compiled once and reused. apply() sends a lone set straight to step(); adds, purchases and
 * batches go through transaction(), which begins, calls step() for each write, commits, and rolls
 * back on failure. read() and run() reset their statement on leaving, so the next call can use it
 * again. The object takes no lock itself, and the connection must outlive it, because destroying
 * it finalizes the statements.
 */
#include "platform/native/prefs/PreferenceTable.h"

#include <sqlite3.h>

#include <climits>

#include "engine/prefs/PreferenceStore.h"
#include "platform/native/prefs/StoredValueColumns.h"

namespace motolane {

namespace {

constexpr const char* kSelectValue = "SELECT kind, value FROM preferences WHERE key = ?1";
// The conflict clause updates the row in place, which fires the store's BEFORE UPDATE trigger that
// keeps foreign rows. INSERT OR REPLACE would delete and insert instead, and that trigger would
// not run.
constexpr const char* kUpsertValue =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM preferences ORDER BY key";

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";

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
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until the
    // statement has been stepped and its bindings cleared.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void PreferenceTable::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceTable::PreferenceTable(sqlite3* database) : database_(database) {
    prepare(kSelectValue, select_);
    prepare(kUpsertValue, upsert_);
    prepare(kSelectAll, selectAll_);
    // IMMEDIATE takes the write lock before the first read. A plain BEGIN would take it only at
    // the first write, when another process could already have changed the value that an add or
    // purchase had read.
    prepare("BEGIN IMMEDIATE", begin_);
    prepare("COMMIT", commit_);
    prepare("ROLLBACK", rollback_);
}

void PreferenceTable::prepare(const char* sql, Statement& statement) {
    // The first failure sticks: later statements stay null and resultCode() reports the original
    // cause.
    if (resultCode_ != SQLITE_OK) return;
    sqlite3_stmt* raw = nullptr;
    resultCode_ = sqlite3_prepare_v3(database_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
}

int PreferenceTable::read(std::string_view key, std::optional<StoredValue>& value) {
    sqlite3_stmt* statement = select_.get();
    ResetOnExit reset(statement);
    bindText(statement, 1, key);
    const int resultCode = sqlite3_step(statement);
    if (resultCode == SQLITE_ROW) {
        // The columns must be taken before this function returns, since the reset on exit
        // invalidates them.
        value = storedValueFromColumns(statement, 0);
        return SQLITE_OK;
    }
    value.reset();
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

int PreferenceTable::run(sqlite3_stmt* statement) {
    ResetOnExit reset(statement);
    const int resultCode = sqlite3_step(statement);
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

int PreferenceTable::upsertInt(std::string_view key, int value) {
    sqlite3_stmt* statement = upsert_.get();
    bindText(statement, 1, key);
    bindText(statement, 2, kIntKind);
    sqlite3_bind_int(statement, 3, value);
    return run(statement);
}

int PreferenceTable::upsertString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = upsert_.get();
    bindText(statement, 1, key);
    bindText(statement, 2, kStringKind);
    bindText(statement, 3, value);
    return run(statement);
}

// The add reads the value the way getInt does: a value that is not a whole
// number counts as 0 (its row is kept aside when it is overwritten).
int PreferenceTable::step(const PreferenceWrite& write, int* result) {
    switch (write.kind) {
        case PreferenceWrite::Kind::SetInt:
            // The result is filled before the write has landed, so it means something only when
            // the whole call returns SQLITE_OK. A SetString leaves it untouched.
            if (result != nullptr) *result = write.number;
            return upsertInt(write.key, write.number);
        case PreferenceWrite::Kind::SetString: return upsertString(write.key, write.text);
        case PreferenceWrite::Kind::AddInt: {
            std::optional<StoredValue> stored;
            if (const int resultCode = read(write.key, stored); resultCode != SQLITE_OK) return resultCode;
            const int base = stored ? stored->asInt().value_or(0) : 0;
            const int sum = PreferenceWrite::saturatedAdd(base, write.number, write.low, write.high);
            if (result != nullptr) *result = sum;
            return upsertInt(write.key, sum);
        }
        case PreferenceWrite::Kind::Buy: return buy(write, result);
    }
    return SQLITE_MISUSE;
}

// Checks and writes inside the caller's transaction, so no other writer can
// come between the check of the coins and their payment.
int PreferenceTable::buy(const PreferenceWrite& write, int* result) {
    // A refused purchase is an answer, not an error: it returns SQLITE_OK, so the other writes of
    // a batch still go on and commit.
    const auto outcome = [result](Purchase purchase) {
        if (result != nullptr) *result = static_cast<int>(purchase);
        return SQLITE_OK;
    };
    std::optional<StoredValue> owned;
    if (const int resultCode = read(write.key, owned); resultCode != SQLITE_OK) return resultCode;
    if (owned && owned->asInt() == 1) return outcome(Purchase::AlreadyOwned);
    std::optional<StoredValue> balance;
    if (const int resultCode = read(write.text, balance); resultCode != SQLITE_OK) return resultCode;
    const int coins = balance ? balance->asInt().value_or(0) : 0;
    if (coins <= write.number) return outcome(Purchase::TooFewCoins);
    // Item and payment are two separate upserts. If the second fails, the error makes
    // transaction() roll the first back, so the item is not kept unpaid.
    if (const int resultCode = upsertInt(write.key, 1); resultCode != SQLITE_OK) return resultCode;
    // The price is paid by adding its negative: 50 coins and a price of 30 add -30 and leave 20.
    // INT_MIN has no positive counterpart in an int, and negating it would be undefined behaviour,
    // so INT_MAX stands in for it.
    const int taken = write.number == INT_MIN ? INT_MAX : -write.number;
    if (const int resultCode = upsertInt(write.text, PreferenceWrite::saturatedAdd(coins, taken, 0, INT_MAX));
        resultCode != SQLITE_OK) {
        return resultCode;
    }
    return outcome(Purchase::Bought);
}

int PreferenceTable::apply(const PreferenceWrite& write, int* result) {
    const bool single = write.kind == PreferenceWrite::Kind::SetInt || write.kind == PreferenceWrite::Kind::SetString;
    // A single statement is its own transaction in SQLite, so a set needs no BEGIN and COMMIT
    // around it.
    if (single) return step(write, result);
    return transaction(std::span(&write, 1), result, {});
}

int PreferenceTable::applyAll(std::span<const PreferenceWrite> writes, const std::function<int()>& commit) {
    return transaction(writes, nullptr, commit);
}

// Meant for the callback given to applyAll(), while its transaction is open; outside a transaction
// SQLite answers COMMIT with an error.
int PreferenceTable::commit() { return run(commit_.get()); }

int PreferenceTable::transaction(std::span<const PreferenceWrite> writes, int* lastResult,
                                 const std::function<int()>& commitThrough) {
    int resultCode = run(begin_.get());
    if (resultCode != SQLITE_OK) return resultCode;
    for (const PreferenceWrite& write : writes) {
        resultCode = step(write, lastResult);
        if (resultCode != SQLITE_OK) break;
    }
    // Reached with SQLITE_OK for an empty span too, which then commits nothing. A callback has to
    // return the commit's own code, because the rollback below depends on it.
    if (resultCode == SQLITE_OK) resultCode = commitThrough ? commitThrough() : commit();
    // A failed COMMIT (busy) leaves the transaction open; a failed step may too.
    if (resultCode != SQLITE_OK && sqlite3_get_autocommit(database_) == 0) run(rollback_.get());
    // The rollback's own result is dropped, so the caller sees why the write failed.
    return resultCode;
}

int PreferenceTable::forEachRow(const std::function<void(std::string key, const StoredValue& value)>& visit) {
    sqlite3_stmt* statement = selectAll_.get();
    ResetOnExit reset(statement);
    int resultCode = SQLITE_OK;
    while ((resultCode = sqlite3_step(statement)) == SQLITE_ROW) {
        // The text is fetched before its size, because sqlite3_column_text may convert the value
        // and change its byte count. The pointer lasts only until the next step, hence the copy
        // into a string.
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
        visit(key != nullptr ? std::string(key, size) : std::string(), storedValueFromColumns(statement, 1));
    }
    // Rows visited before a failing step have already reached the visitor, so an error here can
    // follow a partial list.
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

}  // namespace motolane
