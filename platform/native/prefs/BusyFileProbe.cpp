#include "platform/native/prefs/BusyFileProbe.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "platform/native/prefs/SqliteHardening.h"

namespace motolane {

namespace {

// Each read waits this long for the other process before the probe backs off.
constexpr int kReadBusyTimeoutMs = 100;

}  // namespace

BusyFileProbe::BusyFileProbe(std::string path, Access access)
    : path_(std::move(path)), access_(access), thread_([this] { run(); }) {}

BusyFileProbe::~BusyFileProbe() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BusyFileProbe::run() {
    std::chrono::milliseconds backoff = firstBackoff;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        const bool read = tryRead();
        attempts_.fetch_add(1, std::memory_order_relaxed);
        lock.lock();
        if (read) {
            readable_.store(true, std::memory_order_release);
            return;
        }
        wake_.wait_for(lock, backoff, [this] { return stopping_; });
        backoff = std::min(backoff * 2, longestBackoff);
    }
}

// The schema is the first thing any open reads: when it reads, the store can
// open. A write lock taken and given back at once says a writer may start.
bool BusyFileProbe::tryRead() {
    sqlite3* database = nullptr;
    bool read = false;
    if (sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        SqliteHardening::apply(database);
        sqlite3_busy_timeout(database, kReadBusyTimeoutMs);
        const char* sql = access_ == Access::Write ? "BEGIN IMMEDIATE; ROLLBACK" : "SELECT count(*) FROM sqlite_schema";
        read = sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(database);
    return read;
}

}  // namespace motolane
