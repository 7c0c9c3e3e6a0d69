/*
 * Sends the leaderboard's requests to the server through the page's fetch, one at a time, and
 * keeps what exchange_ wants remembered in localStorage. A timer starts a round; makeNext() then
 * sends one request, and its answer returns later through the exported C function to answered(),
 * which either goes on to the next request or puts the round off. inRound_ covers the whole round
 * and backingOff_ the wait after a failure; while either is set, wake() starts nothing. The
 * exported functions find the object through theService, which the latest service built takes
 * over.
 */
#include "platform/web/WebLeaderboardService.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace motolane {

namespace {

constexpr double kFollowPause = 300.0;
constexpr double kFirstRetry = 1000.0;
constexpr double kLongestRetry = 30000.0;
constexpr const char* kStoreKey = "motolane-leaderboard";

WebLeaderboardService* theService = nullptr;
// Shared by all services of the program, so a late answer to one that is gone cannot match a
// request of the next.
int lastRequestId = 0;

// Relative to the page (no leading slash), so a site behind a proxy's
// sub-path finds the API beside it; the answer comes to
// motolane_leaderboard_answer. No cookies, no redirects, no caches.
// clang-format off
EM_JS(void, pageFetch, (int id, const char* methodText, const char* pathText, const char* tokenText,
                        const char* typeText, const std::uint8_t* body, int length), {
    const headers = {};
    const token = UTF8ToString(tokenText);
    if (token) headers["Authorization"] = "Bearer " + token;
    const type = UTF8ToString(typeText);
    if (type) headers["Content-Type"] = type;
    const init = { method: UTF8ToString(methodText), headers: headers, cache: "no-store", credentials: "omit",
                   redirect: "error" };
    if (length > 0) init.body = HEAPU8.slice(body, body + length);
    const answer = (status, bytes) => {
        const at = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, at);
        Module["_motolane_leaderboard_answer"](id, status, at, bytes.length);
        _free(at);
    };
    // Known offline: no answer, without a request the console would note.
    if (navigator.onLine === false) {
        // Answered from a later turn, as a real fetch would be, so answered() does not run inside
        // makeNext().
        setTimeout(() => answer(0, new Uint8Array(0)), 0);
        return;
    }
    fetch(UTF8ToString(pathText), init)
        .then((response) => response.arrayBuffer().then((buffer) => answer(response.status, new Uint8Array(buffer))))
        .catch(() => answer(0, new Uint8Array(0)));
});
// clang-format on

// The network back: whatever waits goes now rather than at the next try.
// clang-format off
EM_JS(void, pageFollowOnline, (), {
    window.addEventListener("online", () => Module["_motolane_leaderboard_online"]());
});
// clang-format on

// clang-format off
EM_JS(char*, pageKeptRead, (const char* keyText), {
    let value = "";
    try {
        value = localStorage.getItem(UTF8ToString(keyText)) || "";
    } catch (e) {
    }
    const size = lengthBytesUTF8(value) + 1;
    const buffer = _malloc(size);
    stringToUTF8(value, buffer, size);
    return buffer;
});
// clang-format on

// clang-format off
EM_JS(void, pageKeptWrite, (const char* keyText, const char* valueText), {
    try {
        localStorage.setItem(UTF8ToString(keyText), UTF8ToString(valueText));
    } catch (e) {
    }
});
// clang-format on

constexpr std::string_view kDigits = "0123456789abcdef";

// Text form for localStorage: raw bytes could hold a zero, where UTF8ToString stops. The byte 63
// becomes "3f".
std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// The reverse of hexOf: "3f" is 3 * 16 + 15 = 63. An odd length or a character outside kDigits,
// capitals included, gives an empty result rather than part of the bytes.
std::vector<std::uint8_t> bytesOf(std::string_view hex) {
    std::vector<std::uint8_t> out;
    if (hex.size() % 2 != 0) return out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto hi = kDigits.find(hex[i]);
        const auto lo = kDigits.find(hex[i + 1]);
        if (hi == std::string_view::npos || lo == std::string_view::npos) return {};
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace

WebLeaderboardService::WebLeaderboardService(Log log) : log_(log), retryMilliseconds_(kFirstRetry) {
    char* kept = pageKeptRead(kStoreKey);
    // bytesOf() builds its own vector, so the text can be freed right after; the page took that
    // buffer with malloc, and it is this side's to free.
    exchange_.restore(bytesOf(kept));
    std::free(kept);
    theService = this;
    pageFollowOnline();
    schedule(0.0);
}

WebLeaderboardService::~WebLeaderboardService() {
    if (timer_ != 0) emscripten_clear_timeout(timer_);
    if (theService == this) theService = nullptr;
}

void WebLeaderboardService::submit(const std::string& replay) {
    exchange_.submit(replay);
    // Saved before it is sent, so the ride outlives a page closed in the meantime.
    save();
    wake();
}

void WebLeaderboardService::requestTop(const std::string& day, int count) {
    exchange_.requestTop(day, count);
    wake();
}

void WebLeaderboardService::requestReplay(std::int64_t run) {
    if (exchange_.requestReplay(run)) wake();
}

// Asked for something: a round soon, unless one is on or the server is
// being left alone for a while after it did not answer.
void WebLeaderboardService::wake() {
    if (inRound_ || backingOff_) return;
    schedule(0.0);
}

void WebLeaderboardService::schedule(double milliseconds) {
    // One timer at most: the new delay replaces the old one, even if that was due sooner.
    if (timer_ != 0) emscripten_clear_timeout(timer_);
    timer_ = emscripten_set_timeout(&WebLeaderboardService::onTimer, milliseconds, this);
}

void WebLeaderboardService::onTimer(void* self) {
    auto* service = static_cast<WebLeaderboardService*>(self);
    service->timer_ = 0;
    service->backingOff_ = false;
    service->startRound();
}

void WebLeaderboardService::startRound() {
    if (inRound_) return;
    inRound_ = true;
    exchange_.startRound();
    makeNext();
}

void WebLeaderboardService::makeNext() {
    inFlight_ = exchange_.next();
    if (!inFlight_) {
        inRound_ = false;
        // A round that reached its end puts the retry wait back to a second; if exchange_ is still
        // busy, another round follows in 300 ms.
        retryMilliseconds_ = kFirstRetry;
        if (exchange_.busy()) schedule(kFollowPause);
        return;
    }
    inFlightId_ = ++lastRequestId;
    const LeaderboardRequest& request = *inFlight_;
    // Without its leading slash the path is taken from the page's own folder: on a page at /game/,
    // "/a/b" leads to /game/a/b.
    const std::string relative = request.path.substr(request.path.starts_with('/') ? 1 : 0);
    // pageFetch copies the strings and the body before it returns, and the request itself stays in
    // inFlight_ until answered() has used it.
    pageFetch(inFlightId_, request.method.c_str(), relative.c_str(), request.token.c_str(), request.contentType.c_str(),
              reinterpret_cast<const std::uint8_t*>(request.body.data()), static_cast<int>(request.body.size()));
}

void WebLeaderboardService::online() {
    WebLeaderboardService* service = theService;
    if (service == nullptr || service->inRound_) return;
    service->retryMilliseconds_ = kFirstRetry;
    service->backingOff_ = false;
    service->schedule(0.0);
}

void WebLeaderboardService::answered(int id, int status, std::string body) {
    WebLeaderboardService* service = theService;
    if (service == nullptr || !service->inFlight_ || id != service->inFlightId_) return;
    std::optional<LeaderboardAnswer> answer;
    // Status 0 means no answer at all. An error status such as 500 is still an answer, and take()
    // gets to judge it.
    if (status != 0) answer = LeaderboardAnswer{status, std::move(body)};
    const bool taken = service->exchange_.take(*service->inFlight_, answer, service->log_);
    service->inFlight_.reset();
    if (service->exchange_.keptChanged()) service->save();
    // Last, because it may put the next request into inFlight_.
    service->finishRequest(taken);
}

void WebLeaderboardService::finishRequest(bool taken) {
    if (taken) {
        makeNext();
        return;
    }
    // Unanswered: again later, each time a little later.
    inRound_ = false;
    backingOff_ = true;
    schedule(retryMilliseconds_);
    // Waits of 1, 2, 4, 8 and 16 seconds, then 30 each time, as 32 is over the limit.
    retryMilliseconds_ = std::min(retryMilliseconds_ * 2.0, kLongestRetry);
}

// Where the storage refuses it (full, or none), the rides wait in memory
// for as long as the page is open.
void WebLeaderboardService::save() {
    exchange_.keptChanged();
    pageKeptWrite(kStoreKey, hexOf(exchange_.kept()).c_str());
}

}  // namespace motolane

extern "C" {

// EMSCRIPTEN_KEEPALIVE keeps the linker from dropping a function that only the page's script
// calls. The body is copied, because the page frees its buffer as soon as this returns.
EMSCRIPTEN_KEEPALIVE void motolane_leaderboard_answer(int id, int status, const std::uint8_t* body, int length) {
    std::string bytes;
    if (body != nullptr && length > 0)
        bytes.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
    motolane::WebLeaderboardService::answered(id, status, std::move(bytes));
}

EMSCRIPTEN_KEEPALIVE void motolane_leaderboard_online() { motolane::WebLeaderboardService::online(); }
}
