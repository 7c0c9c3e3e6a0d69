/*
 * Answers the leaderboard's JSON API and hands out the site's files from one httplib server. The
 * constructor sets limits and hooks, then registers the routes; bind() must come before serve(),
 * which blocks until stop(). A request goes through guarded(), which applies the per-address limit
 * to API paths and turns exceptions into 503 or 500, then to its handler, which works on the store
 * or the site's files. JSON answers are built by reply() and refuse(). Handlers can run on several
 * pool threads at once and share the store, the limiter and the log.
 */
#include "server/http/ApiServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>

#include "game/RulesVersion.h"
#include "game/records/DailyDate.h"
#include "server/crypto/Sha256.h"
#include "server/players/DisplayName.h"
#include "server/players/PlayerToken.h"

namespace motolane {

namespace {

using nlohmann::json;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;
constexpr int kUnavailableRetrySeconds = 5;
constexpr int kQueueFullRetrySeconds = 30;
// The refusal in showDay() spells this limit out as text, so change both together.
constexpr std::int64_t kMostTop = 100;
constexpr std::int64_t kDefaultTop = 50;

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// no-store keeps tokens and changing ranks out of caches. dump() throws on a string that is not
// UTF-8; inside a handler, guarded() catches that and answers 500 instead.
void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
    response.set_header("Cache-Control", "no-store");
}

void refuse(httplib::Response& response, int status, const std::string& message) {
    reply(response, status, json{{"error", message}});
}

// Takes the whole text or nothing: "12" gives 12, while "", "12a", "-1" and a number past 64 bits
// give nullopt. from_chars stops at the first character it cannot use, hence the check that it
// reached the end.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

json nameOrNull(const std::string& name) { return name.empty() ? json(nullptr) : json(name); }

json rankedJson(const RankedRun& run) {
    return {{"rank", run.rank},
            {"player", run.playerId},
            {"name", nameOrNull(run.name)},
            {"score", run.score},
            {"run", run.runId}};
}

json runJson(const RunRecord& run) {
    json body{{"id", run.id}, {"player", run.playerId}, {"day", run.day}, {"state", run.state}};
    // Unset fields are left out rather than sent as null, so a client must test for the key.
    if (run.score) body["score"] = *run.score;
    if (run.rank) body["rank"] = *run.rank;
    if (run.error) body["error"] = *run.error;
    return body;
}

}  // namespace

ApiServer::ApiServer(const ServeOptions& options, LeaderboardStore& store, SiteFiles site, AdmitRun admit,
                     std::function<void(const std::string&)> log)
    : options_(options),
      store_(store),
      site_(std::move(site)),
      admit_(std::move(admit)),
      log_(std::move(log)),
      limiter_(store),
      http_(std::make_unique<httplib::Server>()) {
    configure();
    route();
}

// Defined here, where httplib::Server is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
ApiServer::~ApiServer() = default;

void ApiServer::configure() {
    const int threads = options_.threads;
    // httplib calls this when it starts listening, then owns and deletes the pool it gets.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    // A slow or silent client holds a thread for seconds at most.
    http_->set_read_timeout(5, 0);
    http_->set_write_timeout(10, 0);
    http_->set_keep_alive_timeout(5);
    http_->set_keep_alive_max_count(100);
    // httplib answers 413 by itself past this size, before a handler runs; the tighter limit for
    // JSON is checked in renamePlayer().
    http_->set_payload_max_length(kLargestReplay);
    // Method, path and status only: no header, so never a token.
    http_->set_logger([this](const Request& request, const Response& response) {
        log_(request.method + " " + request.path + " " + std::to_string(response.status));
    });
    // Runs for error statuses, including those httplib sets itself. A body already there came from
    // a handler, such as siteFile()'s plain-text 404, and stays as it is.
    http_->set_error_handler([](const Request& request, Response& response) {
        if (!response.body.empty()) return;
        if (response.status == 413) {
            refuse(response, 413, "the body is larger than 256 KB");
        } else if (response.status == 404 && request.path.starts_with("/api/")) {
            refuse(response, 404, "no such request");
        } else if (response.status == 400) {
            refuse(response, 400, "the request could not be read (a POST or PUT needs a Content-Length)");
        }
    });
    // A hook rather than a part of reply(), so the header also reaches answers that do not go
    // through reply(), such as replays.
    http_->set_post_routing_handler([this](const Request& request, Response& response) { cors(request, response); });
}

// Wraps the handler in guarded(), so a route added here gets the limit and the exception handling.
// A method other than these four registers nothing, so a new one needs its own line.
void ApiServer::on(const std::string& method, const std::string& pattern, Handler handler) {
    auto call = [this, handler](const Request& request, Response& response) { guarded(handler, request, response); };
    if (method == "GET") http_->Get(pattern, call);
    if (method == "POST") http_->Post(pattern, call);
    if (method == "PUT") http_->Put(pattern, call);
    if (method == "OPTIONS") http_->Options(pattern, call);
}

// httplib tries a method's patterns in the order they were added, so the catch-alls must stay
// last: with "/.*" first, every GET would go to siteFile(). Eighteen digits at most fit a 64-bit
// integer, which lets the handlers dereference wholeNumber() unchecked.
void ApiServer::route() {
    on("GET", "/api/health", &ApiServer::health);
    on("POST", "/api/players", &ApiServer::createPlayer);
    on("PUT", "/api/players/me", &ApiServer::renamePlayer);
    on("GET", "/api/players/me", &ApiServer::showPlayer);
    on("POST", "/api/runs", &ApiServer::submitRun);
    on("GET", R"(/api/runs/(\d{1,18}))", &ApiServer::showRun);
    on("GET", R"(/api/runs/(\d{1,18})/replay)", &ApiServer::showReplay);
    on("GET", R"(/api/daily/([0-9-]{10}))", &ApiServer::showDay);
    on("GET", R"(/api/daily/([0-9-]{10})/players/(\d{1,18}))", &ApiServer::showDayPlayer);
    on("OPTIONS", R"(/api/.*)", &ApiServer::preflight);
    on("GET", R"(/api/.*)", &ApiServer::notFound);
    on("POST", R"(/api/.*)", &ApiServer::notFound);
    on("PUT", R"(/api/.*)", &ApiServer::notFound);
    on("GET", R"(/.*)", &ApiServer::siteFile);
}

void ApiServer::guarded(Handler handler, const Request& request, Response& response) {
    try {
        // The count behind the limit is in the store, so this stays inside the try: a database
        // failure here is answered like one in the handler. Site files skip the limit.
        if (request.path.starts_with("/api/") &&
            limited("requests:" + clientAddress(request), options_.requestsPerMinutePerAddress, kMinute, response)) {
            return;
        }
        (this->*handler)(request, response);
    } catch (const StorageUnavailable& error) {
        log_(std::string("storage unavailable: ") + error.what());
        response.set_header("Retry-After", std::to_string(kUnavailableRetrySeconds));
        refuse(response, 503, "the leaderboard's database is not answering; try again shortly");
    } catch (const std::exception& error) {
        log_(std::string("request failed: ") + error.what());
        refuse(response, 500, "the server failed on this request");
    }
}

// With the proxy option on, takes the last entry of X-Forwarded-For, the one the nearest proxy
// added; earlier entries can be written by the client. "a, b" gives "b": the comma is at 1, the
// rest is " b", and the leading space goes.
std::string ApiServer::clientAddress(const Request& request) const {
    if (options_.trustForwardedFor && request.has_header("X-Forwarded-For")) {
        const std::string chain = request.get_header_value("X-Forwarded-For");
        const std::size_t comma = chain.rfind(',');
        std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
        const std::size_t first = last.find_first_not_of(' ');
        if (first != std::string::npos) return last.substr(first);
    }
    return request.remote_addr;
}

// Returns true once the request has been answered with 429, so the caller must return without
// writing more. The key's prefix keeps separate limits from sharing a count.
bool ApiServer::limited(const std::string& key, std::int64_t limit, std::int64_t windowSeconds, Response& response) {
    const std::int64_t wait = limiter_.wait(key, limit, windowSeconds, now());
    if (wait == 0) return false;
    response.set_header("Retry-After", std::to_string(wait));
    refuse(response, 429, "too many requests; try again in " + std::to_string(wait) + " s");
    return true;
}

// nullopt means the 401 is already written and the caller just returns.
std::optional<std::int64_t> ApiServer::player(const Request& request, Response& response) {
    const std::string token = PlayerToken::fromAuthorization(request.get_header_value("Authorization"));
    // The store is asked by hash because createPlayer() gives it nothing else; an empty token is
    // refused without a lookup.
    const auto id = token.empty() ? std::nullopt : store_.playerByToken(PlayerToken::hash(token));
    if (!id) {
        response.set_header("WWW-Authenticate", "Bearer");
        refuse(response, 401, "this needs a player's token: Authorization: Bearer TOKEN");
    }
    return id;
}

void ApiServer::cors(const Request& request, Response& response) const {
    if (!options_.corsOrigin || !request.has_header("Origin")) return;
    if (request.get_header_value("Origin") != *options_.corsOrigin) return;
    response.set_header("Access-Control-Allow-Origin", *options_.corsOrigin);
    response.set_header("Vary", "Origin");
}

// The 204 stands even for a foreign origin; without the Allow headers the browser refuses the real
// request by itself. Access-Control-Allow-Origin is added afterwards by cors().
void ApiServer::preflight(const Request& request, Response& response) {
    response.status = 204;
    if (!options_.corsOrigin || request.get_header_value("Origin") != *options_.corsOrigin) return;
    response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
    response.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    response.set_header("Access-Control-Max-Age", "600");
}

void ApiServer::health(const Request&, Response& response) {
    reply(response, 200, json{{"service", "motolane"}, {"rulesVersion", RulesVersion::current}});
}

void ApiServer::createPlayer(const Request& request, Response& response) {
    if (limited("players:" + clientAddress(request), options_.playersPerHourPerAddress, kHour, response)) return;
    const std::string token = PlayerToken::make();
    const std::int64_t id = store_.createPlayer(PlayerToken::hash(token), now());
    // This reply is the client's one chance to keep the token: the store was given only its hash.
    reply(response, 201, json{{"id", id}, {"token", token}});
}

void ApiServer::showPlayer(const Request& request, Response& response) {
    const auto id = player(request, response);
    if (!id) return;
    reply(response, 200, json{{"id", *id}, {"name", nameOrNull(store_.nameOf(*id).value_or(""))}});
}

void ApiServer::renamePlayer(const Request& request, Response& response) {
    const auto id = player(request, response);
    if (!id) return;
    if (request.body.size() > kLargestJson) return refuse(response, 413, "the body is larger than 4 KB");
    // With exceptions off, bad JSON yields a discarded value, which is_object() turns down along
    // with arrays and bare texts.
    const json body = json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
        return refuse(response, 400, "the body is JSON with a \"name\" text");
    }
    std::string why;
    const auto name = DisplayName::accept(body["name"].get<std::string>(), why);
    if (!name) return refuse(response, 400, why);
    if (!store_.setName(*id, *name)) return refuse(response, 409, "another player has that name");
    reply(response, 200, json{{"id", *id}, {"name", *name}});
}

// The checks run from identity to content: player, both hourly limits, size, then admission, so a
// replay is looked at only for a known player within the limits. 202 says the run is queued and
// still has to be verified.
void ApiServer::submitRun(const Request& request, Response& response) {
    const auto id = player(request, response);
    if (!id) return;
    if (limited("runs:player:" + std::to_string(*id), options_.runsPerHourPerPlayer, kHour, response)) return;
    if (limited("runs:" + clientAddress(request), options_.runsPerHourPerAddress, kHour, response)) return;
    if (request.body.size() > kLargestReplay) return refuse(response, 413, "the body is larger than 256 KB");
    const RunAdmission admission = admit_(request.body);
    if (!admission.day) return refuse(response, 400, admission.error);
    const Enqueued queued =
        store_.enqueue(*id, *admission.day, request.body, sha256Hex(request.body), now(), options_.queueLimit);
    if (queued.outcome == Enqueued::Outcome::QueueFull) {
        response.set_header("Retry-After", std::to_string(kQueueFullRetrySeconds));
        return refuse(response, 503, "the verification queue is full; try again later");
    }
    // Read back so that an outcome other than Queued can show the state and score the run already
    // has.
    const auto run = store_.run(queued.runId);
    response.set_header("Location", "/api/runs/" + std::to_string(queued.runId));
    reply(response, queued.outcome == Enqueued::Outcome::Queued ? 202 : 200, runJson(*run));
}

void ApiServer::showRun(const Request& request, Response& response) {
    const auto run = store_.run(*wholeNumber(request.matches[1]));
    if (!run) return refuse(response, 404, "no such run");
    reply(response, 200, runJson(*run));
}

void ApiServer::showReplay(const Request& request, Response& response) {
    const auto bytes = store_.replay(*wholeNumber(request.matches[1]));
    if (!bytes) return refuse(response, 404, "no such run");
    response.set_content(*bytes, "application/octet-stream");
}

void ApiServer::showDay(const Request& request, Response& response) {
    // The route lets through ten digits or dashes in any mix, ten dashes for instance; parse()
    // decides whether it is a day.
    const auto day = DailyDate::parse(std::string(request.matches[1]));
    if (!day) return refuse(response, 400, "a day is written YYYY-MM-DD");
    std::int64_t count = kDefaultTop;
    if (request.has_param("top")) {
        const auto wanted = wholeNumber(request.get_param_value("top"));
        // top=0, top=101 and top=abc are refused rather than clamped; without the parameter 50
        // rows are asked for.
        if (!wanted || *wanted < 1 || *wanted > kMostTop) return refuse(response, 400, "top is a number from 1 to 100");
        count = *wanted;
    }
    // Starts as an array, so a day without runs gives [] and not null.
    json rows = json::array();
    for (const RankedRun& run : store_.top(day->text(), count)) rows.push_back(rankedJson(run));
    reply(response, 200, json{{"date", day->text()}, {"top", rows}});
}

void ApiServer::showDayPlayer(const Request& request, Response& response) {
    const auto day = DailyDate::parse(std::string(request.matches[1]));
    if (!day) return refuse(response, 400, "a day is written YYYY-MM-DD");
    const auto ranked = store_.playerRank(day->text(), *wholeNumber(request.matches[2]));
    if (!ranked) return refuse(response, 404, "that player has no verified run on that day");
    json body = rankedJson(*ranked);
    body["date"] = day->text();
    reply(response, 200, body);
}

void ApiServer::siteFile(const Request& request, Response& response) {
    const auto file = site_.read(request.path);
    if (!file) {
        response.status = 404;
        response.set_content("not found\n", "text/plain; charset=utf-8");
        return;
    }
    // The page and its service worker change with every build; the rest may be cached briefly.
    const bool html = file->contentType.starts_with("text/html") || request.path.ends_with("sw.js");
    // no-cache lets a browser keep the file but makes it ask again before use; 300 is five
    // minutes.
    response.set_header("Cache-Control", html ? "no-cache" : "max-age=300");
    response.set_header("X-Content-Type-Options", "nosniff");
    // How the page knows its own server has the leaderboard, without asking
    // a plain web server for an API it does not have.
    response.set_header("X-Motolane-Leaderboard", "1");
    response.set_content(file->body, file->contentType);
}

void ApiServer::notFound(const Request&, Response& response) { refuse(response, 404, "no such request"); }

int ApiServer::bind() {
    if (options_.port == 0) return http_->bind_to_any_port(options_.host);
    return http_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
}

bool ApiServer::serve() { return http_->listen_after_bind(); }

void ApiServer::stop() { http_->stop(); }

}  // namespace motolane
