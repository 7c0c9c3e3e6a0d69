#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace motolane {

// Waits on a thread of its own for a file that another process locks even
// against readers (SQLite's exclusive locking mode, a rollback journal in the
// middle of a write): it tries a read now and then, backing off up to a
// bound, until one goes through. The game thread only asks readable(), which
// never waits. A store that must write to take the file up asks for a write
// lock instead of a read: a file busy with another writer reads fine.
class BusyFileProbe {
public:
    enum class Access { Read, Write };
    static constexpr auto firstBackoff = std::chrono::milliseconds(50);
    static constexpr auto longestBackoff = std::chrono::milliseconds(2000);

    explicit BusyFileProbe(std::string path, Access access = Access::Read);
    ~BusyFileProbe();
    BusyFileProbe(const BusyFileProbe&) = delete;
    BusyFileProbe& operator=(const BusyFileProbe&) = delete;

    // True once a read went through; the thread has then finished.
    bool readable() const { return readable_.load(std::memory_order_acquire); }
    // Reads tried so far.
    int attempts() const { return attempts_.load(std::memory_order_relaxed); }

private:
    void run();
    bool tryRead();

    std::string path_;
    Access access_;
    std::atomic<bool> readable_{false};
    std::atomic<int> attempts_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after everything it uses exists
};

}  // namespace motolane
