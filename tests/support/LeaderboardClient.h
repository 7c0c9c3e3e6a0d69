#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>

namespace test_support {

// The few calls of the leaderboard API the tests make, over loopback.
class LeaderboardClient {
public:
    explicit LeaderboardClient(int port) : http_("127.0.0.1", port) {
        http_.set_connection_timeout(2, 0);
        http_.set_read_timeout(10, 0);
    }

    // A new player's token, or empty when the server did not make one.
    std::string newPlayer() {
        auto answer = http_.Post("/api/players", "", "application/json");
        if (!answer || answer->status != 201) return {};
        return nlohmann::json::parse(answer->body)["token"];
    }
    httplib::Result submit(const std::string& token, const std::string& replay) {
        return http_.Post("/api/runs", {{"Authorization", "Bearer " + token}}, replay, "application/octet-stream");
    }
    httplib::Result get(const std::string& path) { return http_.Get(path); }

    // The run once the server verified or refused it; null after `seconds`.
    nlohmann::json waitForVerdict(std::int64_t runId, double seconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            auto answer = http_.Get("/api/runs/" + std::to_string(runId));
            if (answer && answer->status == 200) {
                auto run = nlohmann::json::parse(answer->body);
                if (run["state"] == "verified" || run["state"] == "refused") return run;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return nullptr;
    }

private:
    httplib::Client http_;
};

}  // namespace test_support
