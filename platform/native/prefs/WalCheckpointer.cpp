#include "platform/native/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace motolane {

namespace {
// The checkpointer may wait for a moment while the game writes; it is in no hurry.
constexpr int kBusyTimeoutMs = 1000;
}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& path) {
    // A connection learns that the file is in WAL mode only once it has read it;
    // until then a checkpoint does nothing.
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(database_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(database_);
        database_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    // Its connection must never checkpoint on its own close mid-game either; the
    // store's connection closes last and does the final one.
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    sqlite3_close(database_);
}

void WalCheckpointer::request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        requested_ = false;
        lock.unlock();
        // PASSIVE never blocks the game's writers; what it cannot copy now is
        // copied on the next request.
        sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

}  // namespace motolane
