#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/prefs/PreferenceWrite.h"

struct sqlite3;

namespace motolane {

// Writes that met a busy or failing file, kept in order (only the latest set
// of each key) and retried on a thread of their own until they land, so the
// game thread never waits for another process's lock and no write is lost.
// The caller locks the mutex around every use; the thread takes the same lock
// around its commit, so a write is either pending or in the file, never both.
class PendingWrites {
public:
    using Value = std::variant<int, std::string>;

    explicit PendingWrites(std::string path);
    ~PendingWrites();
    PendingWrites(const PendingWrites&) = delete;
    PendingWrites& operator=(const PendingWrites&) = delete;

    std::mutex& mutex() { return mutex_; }
    // All of these expect the mutex held.
    bool empty() const { return writes_.empty(); }
    std::size_t size() const { return writes_.size(); }
    void add(PreferenceWrite write);
    bool touches(std::string_view key) const;
    // The key's value once every pending write has landed on `fileValue`.
    std::optional<Value> fold(std::string_view key, std::optional<Value> fileValue) const;
    std::vector<std::string> keys() const;
    // A value read as the other kind, as the file's rows are read.
    static std::optional<int> wholeOf(const Value& value);
    static std::string textOf(const Value& value);
    // Hands every write over for a last attempt by the caller, with the thread stopped.
    std::vector<PreferenceWrite> stopAndTakeAll();

private:
    void run();
    void retryUntilLanded(sqlite3* database);

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<PreferenceWrite> writes_;
    // The first `inFlight_` writes are in the thread's open transaction: they
    // must not be merged away under it.
    std::size_t inFlight_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after everything it uses exists
};

}  // namespace motolane
