#pragma once

#include <optional>
#include <string>

#include "engine/net/LeaderboardExchange.h"
#include "engine/net/LeaderboardService.h"
#include "engine/services/Log.h"

namespace motolane {

// The leaderboard of the server that serves the page: the browser's fetch
// on the page's own origin (paths only, so nothing can point it at another
// server), one request at a time, between frames. The player's token and
// the rides not yet taken live in the page's storage, so a ride finished
// offline goes when the server answers again, even after a reload.
class WebLeaderboardService : public LeaderboardService {
public:
    explicit WebLeaderboardService(Log log);
    ~WebLeaderboardService() override;
    WebLeaderboardService(const WebLeaderboardService&) = delete;
    WebLeaderboardService& operator=(const WebLeaderboardService&) = delete;

    bool available() const override { return exchange_.available(); }
    void submit(const std::string& replay) override;
    std::optional<SubmittedRun> lastRun() const override { return exchange_.lastRun(); }
    void requestTop(const std::string& day, int count) override;
    std::optional<std::vector<LeaderboardRow>> top(const std::string& day) const override { return exchange_.top(day); }
    void requestReplay(std::int64_t run) override;
    std::optional<std::string> replay(std::int64_t run) const override { return exchange_.replay(run); }

    // The page's fetch number `id` came back (status 0: no answer).
    static void answered(int id, int status, std::string body);
    // The browser says the network is back.
    static void online();

private:
    static void onTimer(void* self);
    void wake();
    void schedule(double milliseconds);
    void startRound();
    void makeNext();
    void finishRequest(bool taken);
    void save();

    Log log_;
    LeaderboardExchange exchange_;
    std::optional<LeaderboardRequest> inFlight_;
    int inFlightId_ = 0;
    bool inRound_ = false;
    bool backingOff_ = false;
    int timer_ = 0;
    double retryMilliseconds_ = 0.0;
};

}  // namespace motolane
