#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/store/LeaderboardStore.h"

namespace motolane {

// What a re-ride says about one run: the score it computed, or why not.
struct Verdict {
    std::optional<std::int64_t> score;
    std::string error;
};
using VerifyRun = std::function<Verdict(const QueuedRun&)>;

// Threads that take runs from the database's queue, re-ride them and record
// the verdict. A run whose verifier died (the process was killed) is taken
// again once its claim runs out, by this process or any other.
class VerificationWorkers {
public:
    VerificationWorkers(LeaderboardStore& store, VerifyRun verify, std::int64_t claimSeconds,
                        std::function<void(const std::string&)> log);
    ~VerificationWorkers();
    void start(int count);
    void stop();

private:
    void work();
    bool verifyOne();

    LeaderboardStore& store_;
    VerifyRun verify_;
    std::int64_t claimSeconds_;
    std::function<void(const std::string&)> log_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

}  // namespace motolane
