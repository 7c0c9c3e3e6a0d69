#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace motolane {

// Copies the write-ahead log of an SQLite file back into the file on a thread of
// its own. SQLite would otherwise do it inside whichever write crosses the log
// limit, and the fsyncs of a checkpoint can take milliseconds: a dropped frame
// on the game thread every few hundred score saves.
class WalCheckpointer {
public:
    // Opens its own connection; running() tells whether that worked.
    explicit WalCheckpointer(const std::string& path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    bool running() const { return thread_.joinable(); }
    // Asks for a checkpoint soon; never waits. Requests made while one runs merge.
    void request();

private:
    void run();

    sqlite3* database_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after everything it uses exists
};

}  // namespace motolane
