/*
 * Runs threads that each loop over the store's queue: claim a run, pass it to the verify function,
 * write the verdict back. The threads share no queue in memory; the store hands out the runs, so
 * the claim keeps two threads off the same one. Each thread also clears old rate windows about
 * once a minute. stop sets a flag that the threads read between runs, then waits for them.
 */
#include "server/runs/VerificationWorkers.h"

#include <chrono>

namespace motolane {

namespace {

constexpr auto kIdlePause = std::chrono::milliseconds(50);
constexpr auto kUnavailablePause = std::chrono::milliseconds(500);
constexpr std::int64_t kRateWindowKept = 2 * 3600;
constexpr std::int64_t kCleanEvery = 60;

// Wall-clock seconds rather than a steady clock, since claim times are stored in the database and
// compared by other processes and after restarts.
std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

VerificationWorkers::VerificationWorkers(LeaderboardStore& store, VerifyRun verify, std::int64_t claimSeconds,
                                         std::function<void(const std::string&)> log)
    : store_(store), verify_(std::move(verify)), claimSeconds_(claimSeconds), log_(std::move(log)) {}

VerificationWorkers::~VerificationWorkers() { stop(); }

void VerificationWorkers::start(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

// A thread in the middle of a run finishes it first, so this can take as long as one verification.
// Clearing the list makes a second call, such as the destructor's, harmless. The flag stays set,
// so threads started afterwards end at once.
void VerificationWorkers::stop() {
    stopping_ = true;
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void VerificationWorkers::work() {
    std::int64_t lastClean = 0;
    bool reportedDown = false;
    while (!stopping_) {
        try {
            if (now() - lastClean >= kCleanEvery) {
                store_.forgetRateWindowsBefore(now() - kRateWindowKept);
                lastClean = now();
            }
            if (reportedDown) log_("verifier: the database answers again");
            reportedDown = false;
            // Pauses only when the queue was empty; after a run the next is claimed at once.
            if (!verifyOne()) std::this_thread::sleep_for(kIdlePause);
        } catch (const StorageUnavailable& error) {
            if (!reportedDown) log_(std::string("verifier: waiting for the database: ") + error.what());
            reportedDown = true;
            std::this_thread::sleep_for(kUnavailablePause);
        } catch (const std::exception& error) {
            log_(std::string("verifier: ") + error.what());
            std::this_thread::sleep_for(kUnavailablePause);
        }
    }
}

// If verify_ or a mark call throws, the run stays 'verifying' and can be claimed again once its
// claim has run out.
bool VerificationWorkers::verifyOne() {
    const auto run = store_.claim(now(), claimSeconds_);
    if (!run) return false;
    const Verdict verdict = verify_(*run);
    if (verdict.score) {
        store_.markVerified(run->id, *verdict.score);
        log_("verifier: run " + std::to_string(run->id) + " scored " + std::to_string(*verdict.score));
    } else {
        store_.markRefused(run->id, verdict.error);
        log_("verifier: run " + std::to_string(run->id) + " refused: " + verdict.error);
    }
    return true;
}

}  // namespace motolane
