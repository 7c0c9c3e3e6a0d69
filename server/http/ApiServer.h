#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/http/RateLimiter.h"
#include "server/http/ServeOptions.h"
#include "server/http/SiteFiles.h"
#include "server/store/LeaderboardStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace motolane {

// What a submitted replay's first look says: the day it rides, or why it is
// refused. The score comes later, from the re-ride alone.
struct RunAdmission {
    std::optional<std::string> day;
    std::string error;
};
using AdmitRun = std::function<RunAdmission(const std::string& body)>;

// The HTTP side of `motolane serve`: the leaderboard API and the site's files.
// It keeps no state of its own between requests; all of it is in the store.
class ApiServer {
public:
    static constexpr std::size_t kLargestReplay = 256 * 1024;
    static constexpr std::size_t kLargestJson = 4 * 1024;

    ApiServer(const ServeOptions& options, LeaderboardStore& store, SiteFiles site, AdmitRun admit,
              std::function<void(const std::string&)> log);
    ~ApiServer();

    // Binds the address (port 0: any free port); the port, or -1 on failure.
    int bind();
    // Serves until stop(); false if it could not.
    bool serve();
    void stop();

private:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Handler = void (ApiServer::*)(const Request&, Response&);

    void configure();
    void route();
    void on(const std::string& method, const std::string& pattern, Handler handler);
    void guarded(Handler handler, const Request& request, Response& response);
    std::string clientAddress(const Request& request) const;
    bool limited(const std::string& key, std::int64_t limit, std::int64_t windowSeconds, Response& response);
    std::optional<std::int64_t> player(const Request& request, Response& response);
    void cors(const Request& request, Response& response) const;

    void createPlayer(const Request& request, Response& response);
    void renamePlayer(const Request& request, Response& response);
    void showPlayer(const Request& request, Response& response);
    void submitRun(const Request& request, Response& response);
    void showRun(const Request& request, Response& response);
    void showReplay(const Request& request, Response& response);
    void showDay(const Request& request, Response& response);
    void showDayPlayer(const Request& request, Response& response);
    void health(const Request& request, Response& response);
    void preflight(const Request& request, Response& response);
    void siteFile(const Request& request, Response& response);
    void notFound(const Request& request, Response& response);

    ServeOptions options_;
    LeaderboardStore& store_;
    SiteFiles site_;
    AdmitRun admit_;
    std::function<void(const std::string&)> log_;
    RateLimiter limiter_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace motolane
