#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/LeaderboardExchange.h"
#include "engine/net/LeaderboardService.h"
#include "engine/services/Log.h"

namespace motolane {

// The leaderboard over HTTP (or https) from a thread of its own. The
// player's token and the submissions not yet taken are kept in a small file
// beside the saved progress, so a ride finished offline goes when the server
// can be reached again, even after a restart.
class HttpLeaderboardService : public LeaderboardService {
public:
    HttpLeaderboardService(std::string serverUrl, std::filesystem::path stateFile, Log log);
    ~HttpLeaderboardService() override;
    HttpLeaderboardService(const HttpLeaderboardService&) = delete;
    HttpLeaderboardService& operator=(const HttpLeaderboardService&) = delete;

    bool available() const override;
    void submit(const std::string& replay) override;
    std::optional<SubmittedRun> lastRun() const override;
    void requestTop(const std::string& day, int count) override;
    std::optional<std::vector<LeaderboardRow>> top(const std::string& day) const override;
    void requestReplay(std::int64_t run) override;
    std::optional<std::string> replay(std::int64_t run) const override;

private:
    class Connection;
    void work();
    bool round(Connection& connection);
    void load();
    void save() const;

    std::string url_;
    std::filesystem::path stateFile_;
    Log log_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    LeaderboardExchange exchange_;
    std::thread thread_;
};

}  // namespace motolane
