#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_support {

struct LoadResult {
    // The ids of every run a server acknowledged (202, or 200 for a replay it had).
    std::set<std::int64_t> acked;
    std::size_t submissions = 0;
    // Answers 503 with Retry-After, and requests no server answered.
    int unavailable = 0;
    int unanswered = 0;
    // Answers that were neither: a 4xx or 5xx the load should never meet.
    int refused = 0;
    double seconds = 0;
};

// Submits every replay from `clients` threads at once, replay i as player
// tokens[i % tokens.size()], each to the port `portOf(client)` names at that
// moment (a restarted server has a new one). A submission is tried again
// until a server acknowledges it or `mostSeconds` have passed.
LoadResult submitAll(const std::function<int(std::size_t client)>& portOf, const std::vector<std::string>& tokens,
                     const std::vector<std::string>& replays, std::size_t clients, double mostSeconds,
                     const std::function<void(std::size_t acked)>& onAck = {});

// The state of every run in a leaderboard database, read with its own connection.
struct RunCensus {
    std::int64_t runs = 0;
    std::int64_t verified = 0;
    std::int64_t pending = 0;
    std::int64_t fewestVerifications = 0;
    std::int64_t mostVerifications = 0;
    std::int64_t rankedPlayers = 0;
    std::set<std::int64_t> ids;
};
RunCensus censusOf(const std::string& db);
// Waits until no run is queued or being verified; the census then.
RunCensus censusWhenDone(const std::string& db, double mostSeconds);

// How many runs a load test submits: fewer under the sanitizers, which ride
// several times slower.
std::size_t loadRuns(std::size_t optimised, std::size_t sanitized);

}  // namespace test_support
