/*
 * Keeps the player's rides and day table in the page's localStorage as one JSON text under a
 * single key. Construction reads that text back into the book held by the base class; each kept
 * ride then goes through the base class and the whole book is written out again. Replay bytes are
 * turned to hex on the way out and back on the way in. Text that cannot be read is copied to a
 * second key and the book starts empty, while a refused write ends saving for this store.
 */
#include "platform/web/WebRecordStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/records/RecordBook.h"

namespace motolane {

namespace {

// The item's text, or the empty string when there is none (or no storage).
// clang-format off
EM_JS(char*, webRecordsRead, (const char* keyText), {
    let value = "";
    try {
        const stored = localStorage.getItem(UTF8ToString(keyText));
        // A missing item and blocked storage both leave the empty string, which load() takes as
        // nothing stored.
        if (stored !== null) value = stored;
    } catch (e) {
    }
    const size = lengthBytesUTF8(value) + 1;
    const buffer = _malloc(size);
    stringToUTF8(value, buffer, size);
    return buffer;
});
// clang-format on

// 1 when stored, 0 when storage refused it.
// clang-format off
EM_JS(int, webRecordsWrite, (const char* keyText, const char* valueText), {
    try {
        localStorage.setItem(UTF8ToString(keyText), UTF8ToString(valueText));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

constexpr std::string_view kDigits = "0123456789abcdef";

// Replays are bytes; JSON text holds them as hex.
std::string hexOf(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are read as unsigned so that one above 127 cannot give a negative index: 0xA7
    // becomes "a7".
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// The reverse of hexOf: "a7" gives 10 * 16 + 7 = 167. Only lower-case digits are accepted;
// anything else throws, and load() then treats the whole text as damaged.
std::string bytesOf(const std::string& hex) {
    if (hex.size() % 2 != 0) throw std::runtime_error("odd hex");
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto hi = kDigits.find(hex[i]);
        const auto lo = kDigits.find(hex[i + 1]);
        if (hi == std::string_view::npos || lo == std::string_view::npos) throw std::runtime_error("bad hex");
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// The page's storage is a few megabytes: only the rides a ghost can come
// from keep their replays there, each list's best and each day's best.
std::set<std::int64_t> replaysKept(const RecordBook& book) {
    std::set<std::int64_t> kept;
    std::map<std::pair<std::string, std::string>, const RecordBook::Entry*> best;
    for (const RecordBook::Entry& e : book.entries()) {
        // The first ride of a mode and location finds a null pointer here and takes the place
        // unchallenged.
        const RecordBook::Entry*& top = best[{e.ride.mode, e.ride.location}];
        if (top == nullptr || RideRecord::ranksAbove(e.ride, e.order, top->ride, top->order)) top = &e;
    }
    for (const auto& [list, e] : best) kept.insert(e->order);
    // A day's best is named by the ride's order number, so a ride that also leads its list is in
    // the set once.
    for (const auto& [name, day] : book.dayTable()) {
        if (day.best) kept.insert(*day.best);
    }
    return kept;
}

nlohmann::json toJson(const RecordBook& book) {
    nlohmann::json rides = nlohmann::json::array();
    const std::set<std::int64_t> withReplay = replaysKept(book);
    for (const RecordBook::Entry& e : book.entries()) {
        const RideRecord& r = e.ride;
        // Each ride is written, but one outside the kept set gets an empty replay, which reads
        // back as no bytes after a reload.
        rides.push_back({{"order", e.order},
                         {"mode", r.mode},
                         {"location", r.location},
                         {"score", r.score},
                         {"distance", r.distance},
                         {"closeCalls", r.closeCalls},
                         {"over100", r.over100},
                         {"day", r.day},
                         {"daily", r.daily},
                         {"replay", withReplay.count(e.order) > 0 ? hexOf(r.replay) : std::string()},
                         {"replayFrom", r.replayFrom}});
    }
    nlohmann::json days = nlohmann::json::object();
    for (const auto& [name, day] : book.dayTable()) {
        days[name] = {{"attempts", day.attempts}, {"best", day.best ? nlohmann::json(*day.best) : nlohmann::json()}};
    }
    return {{"format", WebRecordStore::format}, {"rides", rides}, {"days", days}};
}

// Throws on anything that is not a book of ours.
void fromJson(const nlohmann::json& j, RecordBook& book) {
    // A missing key or a wrong type throws here as well, through at() and get().
    if (j.at("format").get<int>() != WebRecordStore::format) throw std::runtime_error("another format");
    std::vector<RecordBook::Entry> entries;
    for (const nlohmann::json& r : j.at("rides")) {
        RecordBook::Entry e;
        e.order = r.at("order").get<std::int64_t>();
        e.ride.mode = r.at("mode").get<std::string>();
        e.ride.location = r.at("location").get<std::string>();
        e.ride.score = r.at("score").get<int>();
        e.ride.distance = r.at("distance").get<int>();
        e.ride.closeCalls = r.at("closeCalls").get<int>();
        e.ride.over100 = r.at("over100").get<int>();
        e.ride.day = r.at("day").get<std::string>();
        e.ride.daily = r.at("daily").get<bool>();
        e.ride.replay = bytesOf(r.at("replay").get<std::string>());
        // The one optional field: text without it still loads, with 0.
        e.ride.replayFrom = r.value("replayFrom", std::int64_t{0});
        entries.push_back(std::move(e));
    }
    std::map<std::string, RecordBook::Day, std::less<>> days;
    for (const auto& [name, d] : j.at("days").items()) {
        RecordBook::Day day;
        day.attempts = d.at("attempts").get<int>();
        if (!d.at("best").is_null()) day.best = d.at("best").get<std::int64_t>();
        days[name] = day;
    }
    // The book is touched only once everything has been read, so a throw further up leaves no
    // half-filled book.
    book.restore(std::move(entries), std::move(days));
}

}  // namespace

// The load comes last because it fills the base class's book and may write to log_.
WebRecordStore::WebRecordStore(PreferenceStore* prefs, Log log) : MemoryRecordStore(prefs), log_(log) { load(); }

void WebRecordStore::load() {
    char* raw = webRecordsRead(std::string(item).c_str());
    const std::string text(raw);
    // The buffer was allocated with _malloc on the JavaScript side, so it is freed here once
    // copied.
    std::free(raw);
    if (text.empty()) return;
    try {
        fromJson(nlohmann::json::parse(text), book());
    } catch (const std::exception&) {
        // Kept aside, never lost: the text is the player's.
        const std::string aside = std::string(item) + "-damaged";
        webRecordsWrite(aside.c_str(), text.c_str());
        book().restore({}, {});
        notice_ = "the records were damaged: they are kept aside as " + aside + " and start over";
        log_.line(notice_);
    }
}

bool WebRecordStore::save() {
    // After one refusal nothing here sets persistent_ back, so later calls return false without
    // trying storage and the notice is logged once.
    if (!persistent_) return false;
    // dump() throws on strings that are not valid UTF-8, so replay bytes must already be hex by
    // now.
    const std::string text = toJson(book()).dump();
    if (webRecordsWrite(std::string(item).c_str(), text.c_str()) == 1) return true;
    persistent_ = false;
    notice_ = "records are not saved: the browser's storage is full";
    log_.line(notice_);
    return false;
}

KeptRide WebRecordStore::keep(const RideRecord& ride, int coins) {
    // The base class goes first, so that save() writes the book as it stands after this ride; its
    // result then replaces whatever the base put in saved.
    KeptRide kept = MemoryRecordStore::keep(ride, coins);
    kept.saved = save();
    return kept;
}

}  // namespace motolane
