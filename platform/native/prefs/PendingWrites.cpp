/*
 * Queues writes the game thread could not save and lands them in batches from a thread with its
 * own SQLite connection. add() appends under the caller's lock and starts the thread at the first
 * write. retryUntilLanded() copies the queue, applies the copy in one transaction without the
 * lock, then takes the lock to commit and drop those writes. Meanwhile fold() lets readers lay the
 * queued sets and adds over the file's value, and stopAndTakeAll() ends the thread and returns
 * what is left.
 */
#include "platform/native/prefs/PendingWrites.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "engine/prefs/StoredValue.h"
#include "platform/native/prefs/PreferenceTable.h"
#include "platform/native/prefs/SqliteHardening.h"

namespace motolane {

namespace {

// Each attempt waits this long for the other writer before backing off.
constexpr int kRetryBusyTimeoutMs = 250;
constexpr auto kFirstBackoff = std::chrono::milliseconds(20);
constexpr auto kLongestBackoff = std::chrono::milliseconds(1000);

}  // namespace

std::optional<int> PendingWrites::wholeOf(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    return StoredValue::wholeFromText(std::get<std::string>(value));
}

std::string PendingWrites::textOf(const Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<int>(value));
}

PendingWrites::PendingWrites(std::string path) : path_(std::move(path)) {}

PendingWrites::~PendingWrites() { stopAndTakeAll(); }

void PendingWrites::add(PreferenceWrite write) {
    const bool set = write.kind == PreferenceWrite::Kind::SetInt || write.kind == PreferenceWrite::Kind::SetString;
    if (set) {
        // A set makes every earlier pending change of its key moot, except
        // those already inside the thread's transaction.
        const auto first = writes_.begin() + static_cast<std::ptrdiff_t>(inFlight_);
        // With inFlight_ at 2 and the queue x+1, y=2, x+5, a new x=9 erases only x+5. The first
        // two must keep their places, because a successful commit removes the batch by count from
        // the front.
        writes_.erase(std::remove_if(first, writes_.end(),
                                     [&write](const PreferenceWrite& earlier) { return earlier.key == write.key; }),
                      writes_.end());
    }
    writes_.push_back(std::move(write));
    // The thread starts with the first write, so a run whose writes all land directly has none.
    // The caller holds the mutex here, so the new thread cannot look at the queue before add() is
    // done with it.
    if (!thread_.joinable() && !stopping_) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

bool PendingWrites::touches(std::string_view key) const {
    return std::any_of(writes_.begin(), writes_.end(), [key](const PreferenceWrite& w) { return w.key == key; });
}

std::optional<PendingWrites::Value> PendingWrites::fold(std::string_view key, std::optional<Value> value) const {
    for (const PreferenceWrite& write : writes_) {
        if (write.key != key) continue;
        switch (write.kind) {
            case PreferenceWrite::Kind::SetInt: value = write.number; break;
            case PreferenceWrite::Kind::SetString: value = write.text; break;
            // A missing value, or text that is no whole number, counts as 0. With 10 in the file
            // and a range wide enough, a queued add of 5 gives 15, and a set to 7 queued after it
            // gives 7.
            case PreferenceWrite::Kind::AddInt: {
                value = PreferenceWrite::saturatedAdd(value ? wholeOf(*value).value_or(0) : 0, write.number, write.low,
                                                      write.high);
                break;
            }
            case PreferenceWrite::Kind::Buy:
                // Shown only once it has landed and its checks have passed.
                break;
        }
    }
    return value;
}

std::vector<std::string> PendingWrites::keys() const {
    std::vector<std::string> result;
    for (const PreferenceWrite& write : writes_) {
        if (std::find(result.begin(), result.end(), write.key) == result.end()) result.push_back(write.key);
    }
    return result;
}

std::vector<PreferenceWrite> PendingWrites::stopAndTakeAll() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // Joined without the mutex: the thread needs it to leave its wait or to commit, so holding it
    // here would deadlock. A batch that commits before the join is no longer in the returned
    // writes.
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    return std::exchange(writes_, {});
}

void PendingWrites::run() {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        SqliteHardening::apply(database);
        sqlite3_extended_result_codes(database, 1);
        sqlite3_busy_timeout(database, kRetryBusyTimeoutMs);
        retryUntilLanded(database);
    }
    // SQLite wants the handle closed even after a failed open. The table's statements are
    // finalized by now, as the table lives inside retryUntilLanded().
    sqlite3_close(database);
}

void PendingWrites::retryUntilLanded(sqlite3* database) {
    // Built here, so its statements belong to this thread's connection.
    auto table = std::make_unique<PreferenceTable>(database);
    auto backoff = kFirstBackoff;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !writes_.empty(); });
        if (stopping_) return;
        // A copy, because add() may grow or reallocate writes_ while the transaction runs
        // unlocked.
        const std::vector<PreferenceWrite> batch = writes_;
        inFlight_ = batch.size();
        lock.unlock();
        int resultCode = table->resultCode();
        if (table->ok()) {
            resultCode = table->applyAll(batch, [&] {
                // Commit and erase share one lock, so a reader never sees an add both in the file
                // and in the queue. If 3 writes were copied and a fourth came since, the first 3
                // go and the fourth waits for the next round.
                std::lock_guard committing(mutex_);
                const int committed = table->commit();
                if (committed == SQLITE_OK) {
                    writes_.erase(writes_.begin(), writes_.begin() + static_cast<std::ptrdiff_t>(batch.size()));
                    inFlight_ = 0;
                }
                return committed;
            });
        }
        lock.lock();
        inFlight_ = 0;
        if (resultCode == SQLITE_OK) {
            backoff = kFirstBackoff;
        } else {
            // Only stopping cuts this wait short; a new write does not. The waits grow 20, 40, 80
            // and so on up to 640, then stay at 1000 ms until a batch lands.
            wake_.wait_for(lock, backoff, [this] { return stopping_; });
            backoff = std::min(backoff * 2, kLongestBackoff);
            if (!table->ok()) table = std::make_unique<PreferenceTable>(database);
        }
    }
}

}  // namespace motolane
