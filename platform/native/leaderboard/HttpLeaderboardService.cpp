#include "platform/native/leaderboard/HttpLeaderboardService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace motolane {

namespace {

using nlohmann::json;

constexpr auto kFollowPause = std::chrono::milliseconds(300);
constexpr auto kFirstRetry = std::chrono::seconds(1);
constexpr auto kLongestRetry = std::chrono::seconds(30);

bool final(const std::string& state) { return state == "verified" || state == "refused"; }

SubmittedRun runOf(const json& body) {
    SubmittedRun run;
    run.state = body.value("state", "queued");
    if (body.contains("rank")) run.rank = body["rank"].get<std::int64_t>();
    if (body.contains("score")) run.score = body["score"].get<std::int64_t>();
    return run;
}

}  // namespace

class HttpLeaderboardService::Connection {
public:
    explicit Connection(const std::string& url) : http(url) {
        http.set_connection_timeout(3, 0);
        http.set_read_timeout(10, 0);
        http.set_write_timeout(10, 0);
    }
    httplib::Headers auth(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }
    httplib::Client http;
};

HttpLeaderboardService::HttpLeaderboardService(std::string serverUrl, std::filesystem::path stateFile, Log log)
    : url_(std::move(serverUrl)), stateFile_(std::move(stateFile)), log_(log) {
    while (!url_.empty() && url_.back() == '/') url_.pop_back();
    load();
    thread_ = std::thread([this] { work(); });
}

HttpLeaderboardService::~HttpLeaderboardService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool HttpLeaderboardService::available() const {
    std::lock_guard lock(mutex_);
    return available_;
}

void HttpLeaderboardService::submit(const std::string& replay) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(replay);
        lastRunId_.reset();
        lastRun_ = SubmittedRun{};
        save();
    }
    wake_.notify_all();
}

std::optional<SubmittedRun> HttpLeaderboardService::lastRun() const {
    std::lock_guard lock(mutex_);
    return lastRun_;
}

void HttpLeaderboardService::requestTop(const std::string& day, int count) {
    {
        std::lock_guard lock(mutex_);
        topWanted_ = std::make_pair(day, count);
    }
    wake_.notify_all();
}

std::optional<std::vector<LeaderboardRow>> HttpLeaderboardService::top(const std::string& day) const {
    std::lock_guard lock(mutex_);
    const auto found = tops_.find(day);
    if (found == tops_.end()) return std::nullopt;
    return found->second;
}

void HttpLeaderboardService::requestReplay(std::int64_t run) {
    {
        std::lock_guard lock(mutex_);
        if (replays_.count(run) > 0) return;
        replayWanted_ = run;
    }
    wake_.notify_all();
}

std::optional<std::string> HttpLeaderboardService::replay(std::int64_t run) const {
    std::lock_guard lock(mutex_);
    const auto found = replays_.find(run);
    if (found == replays_.end()) return std::nullopt;
    return found->second;
}

void HttpLeaderboardService::work() {
    Connection connection(url_);
    auto retry = std::chrono::steady_clock::duration(kFirstRetry);
    for (;;) {
        const bool answered = step(connection);
        std::unique_lock lock(mutex_);
        if (stopping_) return;
        const bool more = !pending_.empty() || topWanted_ || replayWanted_ ||
                          (lastRun_ && lastRunId_ && !final(lastRun_->state));
        if (answered) retry = kFirstRetry;
        // Unanswered: try again later, each time a little later; work left: soon.
        const auto pause = !answered ? retry : more ? std::chrono::steady_clock::duration(kFollowPause)
                                                    : std::chrono::steady_clock::duration(std::chrono::hours(1));
        if (!answered) retry = std::min<std::chrono::steady_clock::duration>(retry * 2, kLongestRetry);
        wake_.wait_for(lock, pause, [this, answered] {
            return stopping_ || (answered && (!pending_.empty() || topWanted_ || replayWanted_));
        });
        if (stopping_) return;
    }
}

// One round of whatever is due; false when the server did not answer.
bool HttpLeaderboardService::step(Connection& connection) {
    if (!available()) {
        auto health = connection.http.Get("/api/health");
        if (!health || health->status != 200) return false;
        std::lock_guard lock(mutex_);
        available_ = true;
    }
    return ensurePlayer(connection) && sendPending(connection) && followLastRun(connection) && fetchTop(connection) &&
           fetchReplay(connection);
}

bool HttpLeaderboardService::ensurePlayer(Connection& connection) {
    {
        std::lock_guard lock(mutex_);
        if (!token_.empty()) return true;
    }
    auto answer = connection.http.Post("/api/players", "", "application/json");
    if (!answer || answer->status != 201) return false;
    const json body = json::parse(answer->body, nullptr, false);
    if (!body.is_object() || !body.contains("token")) return false;
    std::lock_guard lock(mutex_);
    token_ = body["token"].get<std::string>();
    save();
    return true;
}

bool HttpLeaderboardService::sendPending(Connection& connection) {
    std::string replay;
    std::string token;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return true;
        replay = pending_.front();
        token = token_;
    }
    auto answer = connection.http.Post("/api/runs", connection.auth(token), replay, "application/octet-stream");
    if (!answer || answer->status == 503 || answer->status == 429 || answer->status >= 500) return false;
    const json body = json::parse(answer->body, nullptr, false);
    std::lock_guard lock(mutex_);
    pending_.pop_front();
    if (answer->status == 401) token_.clear();  // a server that forgot us: a new player next round
    if (answer->status == 200 || answer->status == 202) {
        lastRunId_ = body.value("id", std::int64_t{0});
        lastRun_ = runOf(body);
    } else {
        lastRun_ = SubmittedRun{"refused", std::nullopt, std::nullopt};
        log_.line("leaderboard: the server refused the ride: " + (body.is_object() ? body.value("error", "") : ""));
    }
    save();
    return true;
}

bool HttpLeaderboardService::followLastRun(Connection& connection) {
    std::int64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        if (!lastRunId_ || !lastRun_ || final(lastRun_->state)) return true;
        id = *lastRunId_;
    }
    auto answer = connection.http.Get("/api/runs/" + std::to_string(id));
    if (!answer || answer->status != 200) return false;
    const json body = json::parse(answer->body, nullptr, false);
    if (!body.is_object()) return false;
    std::lock_guard lock(mutex_);
    if (lastRunId_ == id) lastRun_ = runOf(body);
    return true;
}

bool HttpLeaderboardService::fetchTop(Connection& connection) {
    std::pair<std::string, int> wanted;
    {
        std::lock_guard lock(mutex_);
        if (!topWanted_) return true;
        wanted = *topWanted_;
    }
    auto answer = connection.http.Get("/api/daily/" + wanted.first + "?top=" + std::to_string(wanted.second));
    if (!answer || answer->status != 200) return false;
    const json body = json::parse(answer->body, nullptr, false);
    if (!body.is_object() || !body.contains("top")) return false;
    std::vector<LeaderboardRow> rows;
    for (const json& row : body["top"]) {
        const std::string name = row["name"].is_string() ? row["name"].get<std::string>()
                                                         : "RIDER " + std::to_string(row.value("player", 0));
        rows.push_back({row.value("rank", std::int64_t{0}), name, row.value("score", std::int64_t{0}),
                        row.value("run", std::int64_t{0})});
    }
    std::lock_guard lock(mutex_);
    tops_[wanted.first] = std::move(rows);
    if (topWanted_ == wanted) topWanted_.reset();
    return true;
}

bool HttpLeaderboardService::fetchReplay(Connection& connection) {
    std::int64_t run = 0;
    {
        std::lock_guard lock(mutex_);
        if (!replayWanted_) return true;
        run = *replayWanted_;
    }
    auto answer = connection.http.Get("/api/runs/" + std::to_string(run) + "/replay");
    if (!answer) return false;
    std::lock_guard lock(mutex_);
    if (answer->status == 200) replays_[run] = answer->body;
    if (replayWanted_ == run) replayWanted_.reset();
    return true;
}

// The token and the waiting replays, in CBOR (replays are bytes).
void HttpLeaderboardService::load() {
    std::ifstream in(stateFile_, std::ios::binary);
    if (!in) return;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const json state = json::from_cbor(bytes, true, false);
    if (!state.is_object()) return;
    if (state.contains("token") && state["token"].is_string()) token_ = state["token"];
    if (state.contains("pending") && state["pending"].is_array()) {
        for (const json& replay : state["pending"]) {
            if (!replay.is_binary()) continue;
            const auto& data = replay.get_binary();
            pending_.emplace_back(data.begin(), data.end());
        }
    }
}

// Written beside the file and renamed over it, readable by the player alone.
void HttpLeaderboardService::save() const {
    json state{{"token", token_}, {"pending", json::array()}};
    for (const std::string& replay : pending_) {
        state["pending"].push_back(json::binary(std::vector<std::uint8_t>(replay.begin(), replay.end())));
    }
    const std::vector<std::uint8_t> bytes = json::to_cbor(state);
    std::error_code ignored;
    std::filesystem::create_directories(stateFile_.parent_path(), ignored);
    const std::filesystem::path temporary = stateFile_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return;
    }
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    std::filesystem::rename(temporary, stateFile_, ignored);
}

}  // namespace motolane
