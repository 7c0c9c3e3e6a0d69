#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/LeaderboardService.h"
#include "engine/services/Log.h"

namespace motolane {

// One request the leaderboard client wants made; `path` is the server's own
// ("/api/..."), never a whole address, so no answer can send it elsewhere.
struct LeaderboardRequest {
    enum class Kind { Health, NewPlayer, SendRun, FollowRun, Top, Replay };
    Kind kind = Kind::Health;
    std::string method = "GET";
    std::string path;
    std::string body;
    std::string contentType;
    // For the Authorization header; empty when the request needs none.
    std::string token;
    std::int64_t run = 0;
    std::string day;
    int count = 0;
};

// What the server answered.
struct LeaderboardAnswer {
    int status = 0;
    std::string body;
};

// What a leaderboard client knows and wants, without any network of its own:
// the desktop's thread and the page's fetches both ask it for the next
// request and hand it the answer, so both speak to the server the same way.
// Work goes in rounds: a round makes each request that is due, in order,
// until one goes unanswered (then the caller waits and tries again).
class LeaderboardExchange {
public:
    bool available() const { return available_; }
    void submit(const std::string& replay);
    const std::optional<SubmittedRun>& lastRun() const { return lastRun_; }
    void requestTop(const std::string& day, int count);
    std::optional<std::vector<LeaderboardRow>> top(const std::string& day) const;
    // False when the replay is here already.
    bool requestReplay(std::int64_t run);
    std::optional<std::string> replay(std::int64_t run) const;

    void startRound() { followed_ = false; }
    // The next request of this round; none when the round is done.
    std::optional<LeaderboardRequest> next() const;
    // The answer to `request` (none: no answer came); false when the round
    // should stop and be tried again later.
    bool take(const LeaderboardRequest& request, const std::optional<LeaderboardAnswer>& answer, const Log& log);
    // Something asked for that a new round should make soon.
    bool wanted() const { return !pending_.empty() || topWanted_.has_value() || replayWanted_.has_value(); }
    // Wanted, or the last run still on its way to a verdict.
    bool busy() const;

    // The token and the submissions not yet taken, to be kept between runs
    // (CBOR: the replays are bytes); true once after each change of them.
    std::vector<std::uint8_t> kept() const;
    void restore(std::span<const std::uint8_t> bytes);
    bool keptChanged() { return std::exchange(keptChanged_, false); }

private:
    bool takeRun(const LeaderboardAnswer& answer, const Log& log);
    void takeTop(const LeaderboardRequest& request, const std::string& body);

    bool available_ = false;
    bool followed_ = false;
    bool keptChanged_ = false;
    std::string token_;
    std::vector<std::string> pending_;
    std::optional<std::int64_t> lastRunId_;
    std::optional<SubmittedRun> lastRun_;
    std::optional<std::pair<std::string, int>> topWanted_;
    std::map<std::string, std::vector<LeaderboardRow>> tops_;
    std::optional<std::int64_t> replayWanted_;
    std::map<std::int64_t, std::string> replays_;
};

}  // namespace motolane
