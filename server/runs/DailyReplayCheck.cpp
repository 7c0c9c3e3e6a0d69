#include "server/runs/DailyReplayCheck.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string_view>

#include "app/ReplayRide.h"
#include "engine/net/LeaderboardService.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "game/frontend/SettingKeys.h"
#include "game/records/DailyRide.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

constexpr int kFps = 60;
constexpr float kSmallestScreen = 64.0f;
constexpr float kLargestScreen = 8192.0f;

const PreferenceEntry* prefOf(const ReplayStart& start, std::string_view key) {
    for (const PreferenceEntry& entry : start.prefs) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// Keeps the player's value of a whole-number preference when it lies in [low, high].
void keepInt(const ReplayStart& from, ReplayStart& to, std::string_view key, int low, int high) {
    const PreferenceEntry* entry = prefOf(from, key);
    const int* number = entry != nullptr ? std::get_if<int>(&entry->value) : nullptr;
    if (number != nullptr && *number >= low && *number <= high) to.prefs.push_back({std::string(key), *number});
}

// Keeps the player's value of a text preference when it is one of `words`.
void keepWord(const ReplayStart& from, ReplayStart& to, std::string_view key,
              std::initializer_list<std::string_view> words) {
    const PreferenceEntry* entry = prefOf(from, key);
    const std::string* text = entry != nullptr ? std::get_if<std::string>(&entry->value) : nullptr;
    if (text == nullptr) return;
    for (std::string_view word : words) {
        if (*text == word) to.prefs.push_back({std::string(key), *text});
    }
}

bool sameRide(const ReplayStart& start, const DailyRide& ride) {
    return start.seed == ride.seed && start.mode == ride.mode && start.location == ride.location && start.bike &&
           *start.bike == ride.bike && start.density && *start.density == static_cast<float>(ride.density);
}

std::variant<Replay, std::string> decode(const std::string& body) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    auto decoded = ReplayFile::decode(std::span<const std::uint8_t>(bytes, body.size()), RulesVersion::current);
    if (auto* error = std::get_if<ReplayError>(&decoded)) return error->message;
    return std::get<Replay>(std::move(decoded));
}

std::optional<std::string> problemOf(const Replay& replay) {
    const ReplayStart& start = replay.start;
    if (start.fps != kFps) return "a leaderboard ride runs at 60 frames a second";
    if (replay.frames == 0) return "the replay has no frames";
    if (replay.frames > DailyReplayCheck::kMostFrames) return "the replay is longer than 30 minutes of game time";
    return std::nullopt;
}

// Stands in for the leaderboard in a re-ride, counting what the rules hand it.
class DailyResults : public LeaderboardService {
public:
    int count = 0;
    bool available() const override { return true; }
    void submit(const std::string&) override { ++count; }
    std::optional<SubmittedRun> lastRun() const override { return std::nullopt; }
    void requestTop(const std::string&, int) override {}
    std::optional<std::vector<LeaderboardRow>> top(const std::string&) const override { return std::nullopt; }
    void requestReplay(std::int64_t) override {}
    std::optional<std::string> replay(std::int64_t) const override { return std::nullopt; }
};

}  // namespace

std::variant<DailyReplayCheck::Admitted, std::string> DailyReplayCheck::admit(const std::string& body,
                                                                              DailyDate today) {
    auto decoded = decode(body);
    if (auto* error = std::get_if<std::string>(&decoded)) return *error;
    Replay replay = std::get<Replay>(std::move(decoded));
    if (auto problem = problemOf(replay)) return *problem;
    const auto day = DailyDate::parse(replay.start.date);
    // A ride started in the race says it is the daily ride; one started at
    // the splash or the menu (the window's) shows it in the re-ride.
    const bool race = replay.start.scene == "race";
    if (!day || (race && !replay.start.daily)) return std::string("the replay is not of a daily ride");
    const DailyDate yesterday = today.plusDays(-1);
    if (!(*day == today) && !(*day == yesterday)) {
        return "the replay is of " + day->text() + "; the leaderboard takes the rides of today (" + today.text() +
               ") and yesterday (" + yesterday.text() + "), UTC";
    }
    if (race && !sameRide(replay.start, DailyRide::of(*day, RulesVersion::current))) {
        return "the replay is not the daily ride of " + day->text();
    }
    return Admitted{std::move(replay), day->text()};
}

ReplayStart DailyReplayCheck::serverStart(const ReplayStart& submitted, const DailyDate& day) {
    const DailyRide ride = DailyRide::of(day, RulesVersion::current);
    ReplayStart start;
    start.rulesVersion = RulesVersion::current;
    start.fps = kFps;
    if (submitted.scene == "race") {
        start.seed = ride.seed;
        start.scene = "race";
        start.mode = ride.mode;
        start.location = ride.location;
        start.bike = ride.bike;
        start.density = static_cast<float>(ride.density);
        start.daily = true;
    } else {
        // The window's session from its splash: DAILY RIDE on the menu picks
        // the ride, so the re-ride finds out which ride it was.
        start.seed = submitted.seed;
        start.scene = submitted.scene;
        start.mode = submitted.mode;
        start.location = submitted.location;
        start.bike = submitted.bike;
        start.density = submitted.density;
        start.menuDensity = submitted.menuDensity;
    }
    start.pixelsPerPoint = std::clamp(submitted.pixelsPerPoint, 0.5f, 4.0f);
    // What changes the picture or the pauses but no rule: the player's own.
    start.ads = submitted.ads;
    start.offline = submitted.offline;
    start.screenWidth = std::clamp(submitted.screenWidth, kSmallestScreen, kLargestScreen);
    start.screenHeight = std::clamp(submitted.screenHeight, kSmallestScreen, kLargestScreen);
    // A fresh player's preferences (no coins, no unlocks, no magnet time),
    // but for what every player may choose and the ride depends on: the
    // controls as set in CONTROLS, and the city's two looks, which every city
    // ride flips between. Each only within what the game itself can store.
    keepInt(submitted, start, "ENV_CITY", 0, 1);
    keepWord(submitted, start, SettingKeys::steering, {SettingKeys::tilt, SettingKeys::touch});
    keepInt(submitted, start, SettingKeys::sensitivity, 0, 100);
    keepInt(submitted, start, SettingKeys::tiltLevel, -8000, 8000);
    keepWord(submitted, start, SettingKeys::leftHanded, {SettingKeys::on, SettingKeys::off});
    // The preference file lists its keys sorted, as a recorded start does.
    std::sort(start.prefs.begin(), start.prefs.end(),
              [](const PreferenceEntry& a, const PreferenceEntry& b) { return a.key < b.key; });
    start.date = day.text();
    return start;
}

Verdict DailyReplayCheck::verify(const QueuedRun& run, double mostSeconds) {
    auto decoded = decode(run.replay);
    if (auto* error = std::get_if<std::string>(&decoded)) return {std::nullopt, *error};
    const Replay submitted = std::get<Replay>(std::move(decoded));
    const auto day = DailyDate::parse(run.day);
    if (!day) return {std::nullopt, "the run has no day"};
    if (auto problem = problemOf(submitted)) return {std::nullopt, *problem};
    const bool race = submitted.start.scene == "race";
    if (submitted.start.date != run.day || (race && !submitted.start.daily)) {
        return {std::nullopt, "the replay is not of " + run.day};
    }
    if (race && !sameRide(submitted.start, DailyRide::of(*day, RulesVersion::current))) {
        return {std::nullopt, "the replay is not the daily ride of " + run.day};
    }
    Replay ridden{serverStart(submitted.start, *day), submitted.frames, submitted.events};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
    try {
        ReplayRide ride(ridden);
        // The rules hand each finished daily ride to the leaderboard at its
        // result panel: the score then is the ride's. Frames after it (the
        // score still ticks on a crashed ride) count for nothing.
        DailyResults results;
        RecordsState& records = ride.session().state().records;
        ride.session().runtime().services().wire({.leaderboard = &results});
        records.replayOfRide = [](const RideRecord&) { return std::string("re-ridden"); };
        std::optional<std::int64_t> score;
        int seen = 0;
        while (ride.step()) {
            if (results.count > seen) {
                seen = results.count;
                if (records.daily && records.daily->date.text() == run.day) {
                    score = ride.summary().at("race").at("score").get<std::int64_t>();
                }
            }
            if (ride.frame() % 1024 == 0 && std::chrono::steady_clock::now() > deadline) {
                return {std::nullopt, "the re-ride took too long"};
            }
        }
        // A daily ride still going when its replay ends scores what it has so far.
        if (!score && records.daily && records.daily->date.text() == run.day) {
            score = ride.summary().at("race").at("score").get<std::int64_t>();
        }
        if (!score) return {std::nullopt, "the replay holds no daily ride of " + run.day};
        return {*score, ""};
    } catch (const std::exception& error) {
        return {std::nullopt, std::string("the replay cannot be ridden: ") + error.what()};
    }
}

}  // namespace motolane
