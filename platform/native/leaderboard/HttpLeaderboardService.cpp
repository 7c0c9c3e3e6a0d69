/*
 * Talks to the leaderboard server from one worker thread, so the game's calls do not wait for the
 * network. The public methods lock mutex_, read or change exchange_, and the requesting ones wake
 * the worker. work() repeats rounds in which exchange_ names the next request, Connection sends it
 * and exchange_ takes the answer. The mutex guards exchange_ and stopping_ and is free while a
 * request is under way. What exchange_ keeps is loaded at construction and saved when a submit or
 * an answer changes it.
 */
#include "platform/native/leaderboard/HttpLeaderboardService.h"

#include <httplib.h>

#include <chrono>
#include <fstream>

namespace motolane {

namespace {

constexpr auto kFollowPause = std::chrono::milliseconds(300);
constexpr auto kFirstRetry = std::chrono::seconds(1);
constexpr auto kLongestRetry = std::chrono::seconds(30);

}  // namespace

// Created inside work() and used by that thread alone, so the HTTP client needs no lock.
class HttpLeaderboardService::Connection {
public:
    explicit Connection(const std::string& url) : http(url) {
        http.set_connection_timeout(3, 0);
        http.set_read_timeout(10, 0);
        http.set_write_timeout(10, 0);
    }

    std::optional<LeaderboardAnswer> make(const LeaderboardRequest& request) {
        httplib::Headers headers;
        if (!request.token.empty()) headers.emplace("Authorization", "Bearer " + request.token);
        const auto result = request.method == "POST"
                                ? http.Post(request.path, headers, request.body, request.contentType)
                                : http.Get(request.path, headers);
        // No result means that the exchange itself failed, as on a timeout. An error status such
        // as 500 still counts as an answer and is passed on.
        if (!result) return std::nullopt;
        return LeaderboardAnswer{result->status, result->body};
    }

    httplib::Client http;
};

HttpLeaderboardService::HttpLeaderboardService(std::string serverUrl, std::filesystem::path stateFile, Log log)
    : url_(std::move(serverUrl)), stateFile_(std::move(stateFile)), log_(log) {
    while (!url_.empty() && url_.back() == '/') url_.pop_back();
    // Runs before the worker exists, so it needs no lock; the thread starts last because work()
    // uses url_ and exchange_ at once.
    load();
    thread_ = std::thread([this] { work(); });
}

HttpLeaderboardService::~HttpLeaderboardService() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its wait condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // May take a while: a request already under way has to finish or time out first.
    thread_.join();
}

bool HttpLeaderboardService::available() const {
    std::lock_guard lock(mutex_);
    return exchange_.available();
}

void HttpLeaderboardService::submit(const std::string& replay) {
    {
        std::lock_guard lock(mutex_);
        exchange_.submit(replay);
        if (exchange_.keptChanged()) save();
    }
    wake_.notify_all();
}

std::optional<SubmittedRun> HttpLeaderboardService::lastRun() const {
    std::lock_guard lock(mutex_);
    return exchange_.lastRun();
}

void HttpLeaderboardService::requestTop(const std::string& day, int count) {
    {
        std::lock_guard lock(mutex_);
        exchange_.requestTop(day, count);
    }
    wake_.notify_all();
}

std::optional<std::vector<LeaderboardRow>> HttpLeaderboardService::top(const std::string& day) const {
    std::lock_guard lock(mutex_);
    return exchange_.top(day);
}

void HttpLeaderboardService::requestReplay(std::int64_t run) {
    {
        std::lock_guard lock(mutex_);
        if (!exchange_.requestReplay(run)) return;
    }
    wake_.notify_all();
}

std::optional<std::string> HttpLeaderboardService::replay(std::int64_t run) const {
    std::lock_guard lock(mutex_);
    return exchange_.replay(run);
}

void HttpLeaderboardService::work() {
    Connection connection(url_);
    auto retry = std::chrono::steady_clock::duration(kFirstRetry);
    for (;;) {
        const bool answered = round(connection);
        std::unique_lock lock(mutex_);
        if (stopping_) return;
        if (answered) retry = kFirstRetry;
        // Unanswered: try again later, each time a little later; work left: soon.
        const auto pause = !answered          ? retry
                           : exchange_.busy() ? std::chrono::steady_clock::duration(kFollowPause)
                                              : std::chrono::steady_clock::duration(std::chrono::hours(1));
        // The pause doubles up to the limit: 1, 2, 4, 8, 16, then 30 seconds for each further
        // failure. One answered round brings it back to 1.
        if (!answered) retry = std::min<std::chrono::steady_clock::duration>(retry * 2, kLongestRetry);
        // After an answered round, new work ends the pause early, and work that arrived during the
        // round is seen before sleeping. After a failure just stopping_ ends it, so a new submit
        // does not cut the retry pause short.
        wake_.wait_for(lock, pause, [this, answered] { return stopping_ || (answered && exchange_.wanted()); });
        if (stopping_) return;
    }
}

// One round of whatever is due, the requests made without the lock; false
// when the server did not answer.
bool HttpLeaderboardService::round(Connection& connection) {
    {
        std::lock_guard lock(mutex_);
        exchange_.startRound();
    }
    for (;;) {
        std::optional<LeaderboardRequest> request;
        {
            std::lock_guard lock(mutex_);
            // The value does not matter here, since work() checks stopping_ before it uses the
            // result.
            if (stopping_) return true;
            request = exchange_.next();
        }
        if (!request) return true;
        const std::optional<LeaderboardAnswer> answer = connection.make(*request);
        std::lock_guard lock(mutex_);
        // A missing answer is handed over too, so exchange_ decides what becomes of the request.
        // False ends the round and starts the retry pause.
        const bool taken = exchange_.take(*request, answer, log_);
        if (exchange_.keptChanged()) save();
        if (!taken) return false;
    }
}

void HttpLeaderboardService::load() {
    std::ifstream in(stateFile_, std::ios::binary);
    // Without a readable file, exchange_ keeps its initial state.
    if (!in) return;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    exchange_.restore(bytes);
}

// Written beside the file and renamed over it, readable by the player alone.
void HttpLeaderboardService::save() const {
    // Callers hold mutex_, which keeps exchange_ steady and stops two saves from writing the same
    // temporary file at once.
    const std::vector<std::uint8_t> bytes = exchange_.kept();
    std::error_code ignored;
    std::filesystem::create_directories(stateFile_.parent_path(), ignored);
    const std::filesystem::path temporary = stateFile_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // On a failed stream the previous state file stays in place.
        if (!out) return;
    }
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    // Both paths share a directory, so the rename replaces the old file in one step and a reader
    // does not meet a half-written one.
    std::filesystem::rename(temporary, stateFile_, ignored);
}

}  // namespace motolane
