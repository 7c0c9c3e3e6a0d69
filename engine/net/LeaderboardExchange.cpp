/*
 * Decides what to ask a leaderboard server next and takes in what it answers, while the sending is
 * left to the caller. next() picks one request from the current state without changing it, and
 * take() applies the answer, which moves the following next() on. The order is health check,
 * player token, queued rides, the last ride's verdict, then the wanted table and replay. The token
 * and the queue can be saved with kept() and brought back with restore().
 */
#include "engine/net/LeaderboardExchange.h"

#include <nlohmann/json.hpp>

namespace motolane {

namespace {

using nlohmann::json;

// Any other state, such as "queued", means the verdict is still open and the run is worth
// following.
bool final(const std::string& state) { return state == "verified" || state == "refused"; }

// Read without throwing: the answer is the network's, whatever it holds.
std::optional<std::int64_t> integer(const json& body, const char* key) {
    // The order of tests matters: indexing a const json throws on a non-object and is undefined
    // for a missing key. A number written as 12.0 is not an integer here and gives nullopt.
    if (!body.is_object() || !body.contains(key) || !body[key].is_number_integer()) return std::nullopt;
    return body[key].get<std::int64_t>();
}

std::optional<std::string> text(const json& body, const char* key) {
    if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return std::nullopt;
    return body[key].get<std::string>();
}

SubmittedRun runOf(const json& body) {
    SubmittedRun run;
    // An answer without a state counts as queued, so the run goes on being followed.
    run.state = text(body, "state").value_or("queued");
    run.rank = integer(body, "rank");
    run.score = integer(body, "score");
    return run;
}

// With exceptions off, malformed text gives a discarded value, which is not an object, so the
// readers above return nullopt for it.
json parsed(const std::string& body) { return json::parse(body, nullptr, false); }

}  // namespace

void LeaderboardExchange::submit(const std::string& replay) {
    pending_.push_back(replay);
    // Forgetting the id stops the following of an earlier run, whose late answer take() then
    // ignores.
    lastRunId_.reset();
    lastRun_ = SubmittedRun{};
    keptChanged_ = true;
}

// There is one slot: a newer request replaces one not yet answered.
void LeaderboardExchange::requestTop(const std::string& day, int count) { topWanted_ = std::make_pair(day, count); }

// nullopt means no table has arrived for that day; an empty list means one came without rows.
std::optional<std::vector<LeaderboardRow>> LeaderboardExchange::top(const std::string& day) const {
    const auto found = tops_.find(day);
    if (found == tops_.end()) return std::nullopt;
    return found->second;
}

bool LeaderboardExchange::requestReplay(std::int64_t run) {
    // A replay already held is not fetched again, and false tells the caller to read it with
    // replay().
    if (replays_.count(run) > 0) return false;
    replayWanted_ = run;
    return true;
}

std::optional<std::string> LeaderboardExchange::replay(std::int64_t run) const {
    const auto found = replays_.find(run);
    if (found == replays_.end()) return std::nullopt;
    return found->second;
}

bool LeaderboardExchange::busy() const { return wanted() || (lastRun_ && lastRunId_ && !final(lastRun_->state)); }

std::optional<LeaderboardRequest> LeaderboardExchange::next() const {
    using Kind = LeaderboardRequest::Kind;
    LeaderboardRequest request;
    if (!available_) {
        // Kind and method keep the defaults of LeaderboardRequest. Nothing else is asked until a
        // 200 sets available_.
        request.path = "/api/health";
    } else if (token_.empty()) {
        request.kind = Kind::NewPlayer;
        request.method = "POST";
        request.path = "/api/players";
        request.contentType = "application/json";
    } else if (!pending_.empty()) {
        request.kind = Kind::SendRun;
        request.method = "POST";
        request.path = "/api/runs";
        // The ride is copied and stays at the front until takeRun removes it, so a lost answer
        // means it is offered again.
        request.body = pending_.front();
        request.contentType = "application/octet-stream";
        // followed_ lets the requests below have their turn; without it a run that stays queued
        // would hold them back.
        request.token = token_;
    } else if (lastRunId_ && lastRun_ && !final(lastRun_->state) && !followed_) {
        request.kind = Kind::FollowRun;
        request.run = *lastRunId_;
        request.path = "/api/runs/" + std::to_string(request.run);
    } else if (topWanted_) {
        request.kind = Kind::Top;
        request.day = topWanted_->first;
        request.count = topWanted_->second;
        request.path = "/api/daily/" + request.day + "?top=" + std::to_string(request.count);
    } else if (replayWanted_) {
        request.kind = Kind::Replay;
        request.run = *replayWanted_;
        request.path = "/api/runs/" + std::to_string(request.run) + "/replay";
    } else {
        return std::nullopt;
    }
    return request;
}

bool LeaderboardExchange::take(const LeaderboardRequest& request, const std::optional<LeaderboardAnswer>& answer,
                               const Log& log) {
    using Kind = LeaderboardRequest::Kind;
    // Set before the answer is looked at, so a failed follow also gives way to other requests.
    if (request.kind == Kind::FollowRun) followed_ = true;
    if (!answer) return false;
    switch (request.kind) {
        case Kind::Health:
            if (answer->status != 200) return false;
            available_ = true;
            return true;
        case Kind::NewPlayer: {
            const auto token = answer->status == 201 ? text(parsed(answer->body), "token") : std::nullopt;
            if (!token || token->empty()) return false;
            token_ = *token;
            keptChanged_ = true;
            return true;
        }
        case Kind::SendRun: return takeRun(*answer, log);
        case Kind::FollowRun: {
            // Other statuses give a null json, which the next test turns away.
            const json body = answer->status == 200 ? parsed(answer->body) : json();
            if (!body.is_object()) return false;
            // A newer submission may have changed the id meanwhile, and then this answer must not
            // overwrite its state.
            if (lastRunId_ == request.run) lastRun_ = runOf(body);
            return true;
        }
        case Kind::Top:
            // A failure leaves topWanted_ set, so next() offers the table again.
            if (answer->status != 200) return false;
            takeTop(request, answer->body);
            return true;
        case Kind::Replay:
            if (answer->status == 200) replays_[request.run] = answer->body;
            // Cleared on failure too, so a replay the server lacks is not asked for endlessly. The
            // comparison spares a newer wish made while this one was under way.
            if (replayWanted_ == request.run) replayWanted_.reset();
            return true;
    }
    return false;
}

// The front submission's answer: kept for later when the server is busy or
// away, else taken off the queue, ranked or refused.
bool LeaderboardExchange::takeRun(const LeaderboardAnswer& answer, const Log& log) {
    // Statuses 0, 429 and 503 keep the ride for another try, while a 400 goes on and drops it.
    if (answer.status == 0 || answer.status == 429 || answer.status >= 500 || pending_.empty()) return false;
    const json body = parsed(answer.body);
    // submit only appends, so the front is still the ride that was sent.
    pending_.erase(pending_.begin());
    keptChanged_ = true;
    if (answer.status == 401) token_.clear();  // a server that forgot us: a new player next
    if (answer.status == 200 || answer.status == 202) {
        lastRunId_ = integer(body, "id").value_or(0);
        lastRun_ = runOf(body);
    } else {
        lastRun_ = SubmittedRun{"refused", std::nullopt, std::nullopt};
        log.line("leaderboard: the server refused the ride: " + text(body, "error").value_or(""));
    }
    return true;
}

void LeaderboardExchange::takeTop(const LeaderboardRequest& request, const std::string& text) {
    const json body = parsed(text);
    std::vector<LeaderboardRow> rows;
    if (body.is_object() && body.contains("top") && body["top"].is_array()) {
        for (const json& row : body["top"]) {
            // Qualified because the parameter text hides the function. A row with only "player": 7
            // is shown as "RIDER 7" with rank and score 0.
            const std::string name =
                motolane::text(row, "name").value_or("RIDER " + std::to_string(integer(row, "player").value_or(0)));
            rows.push_back({integer(row, "rank").value_or(0), name, integer(row, "score").value_or(0),
                            integer(row, "run").value_or(0)});
        }
    }
    // Stored even when the body could not be read, so the day then counts as answered with an
    // empty table.
    tops_[request.day] = std::move(rows);
    // A wish for another day or count made in the meantime stays open.
    if (topWanted_ && topWanted_->first == request.day && topWanted_->second == request.count) topWanted_.reset();
}

std::vector<std::uint8_t> LeaderboardExchange::kept() const {
    json state{{"token", token_}, {"pending", json::array()}};
    for (const std::string& replay : pending_) {
        // Replays are raw bytes, not UTF-8 text, so they are stored as binary values, the only
        // kind restore() accepts.
        state["pending"].push_back(json::binary(std::vector<std::uint8_t>(replay.begin(), replay.end())));
    }
    return json::to_cbor(state);
}

void LeaderboardExchange::restore(std::span<const std::uint8_t> bytes) {
    // Strict and without exceptions: damaged or trailing bytes give a discarded value, and the
    // current state is left alone.
    const json state = json::from_cbor(bytes.begin(), bytes.end(), true, false);
    if (!state.is_object()) return;
    token_ = text(state, "token").value_or("");
    // The saved queue replaces the present one, so restore before submitting, or a newly queued
    // ride is lost.
    pending_.clear();
    if (state.contains("pending") && state["pending"].is_array()) {
        for (const json& replay : state["pending"]) {
            if (!replay.is_binary()) continue;
            const auto& data = replay.get_binary();
            pending_.emplace_back(data.begin(), data.end());
        }
    }
}

}  // namespace motolane
