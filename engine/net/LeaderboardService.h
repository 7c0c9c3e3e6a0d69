#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace motolane {

// One row of a day's leaderboard.
struct LeaderboardRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    std::int64_t run = 0;

    friend bool operator==(const LeaderboardRow&, const LeaderboardRow&) = default;
};

// The last run this game submitted, as the server last said.
struct SubmittedRun {
    // "waiting" (not yet taken by a server), "queued", "verifying", "verified" or "refused".
    std::string state = "waiting";
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> score;
};

// A leaderboard server, asked without ever making the game thread wait:
// every call starts its request and returns, and the answers appear in the
// getters when they come. Without a network a submission waits and goes later.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    // A server is configured and has answered.
    virtual bool available() const = 0;
    // A finished daily ride's replay, to be ranked by the server's own re-ride.
    virtual void submit(const std::string& replay) = 0;
    virtual std::optional<SubmittedRun> lastRun() const = 0;
    // Asks for the day's best; top() has them once they come.
    virtual void requestTop(const std::string& day, int count) = 0;
    virtual std::optional<std::vector<LeaderboardRow>> top(const std::string& day) const = 0;
    // Asks for a ranked run's replay, to watch; replay() has it once it comes.
    virtual void requestReplay(std::int64_t run) = 0;
    virtual std::optional<std::string> replay(std::int64_t run) const = 0;

protected:
    LeaderboardService() = default;
};

}  // namespace motolane
