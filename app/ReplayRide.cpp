/*
 * Rebuilds a session from a replay's start and drives it with the recorded inputs. The constructor
 * turns the start into options and in-memory preferences and sets the recorded screen; each step()
 * then feeds inputs, runs a frame and measures the traffic's sideways steps, which summary()
 * reports. problemOf() judges the start both for the constructor, which throws, and for callers
 * who want the reason as text.
 */
#include "app/ReplayRide.h"

#include <stdexcept>
#include <string_view>

#include "app/InputScript.h"
#include "app/RideRecording.h"
#include "app/RunSummary.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/race/GamePlayController.h"
#include "game/records/DailyDate.h"

namespace motolane {

namespace {

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
        if (word == value) return true;
    }
    return false;
}

std::unique_ptr<PreferenceStore> prefsOf(const ReplayStart& start) {
    auto prefs = std::make_unique<MemoryPreferenceStore>();
    for (const PreferenceEntry& entry : start.prefs) {
        if (const int* number = std::get_if<int>(&entry.value)) {
            prefs->setInt(entry.key, *number);
        } else {
            // An entry that is not an int must be a string, since std::get throws for any other
            // type.
            prefs->setString(entry.key, std::get<std::string>(entry.value));
        }
    }
    return prefs;
}

}  // namespace

std::optional<std::string> ReplayRide::problemOf(const Replay& replay) {
    const ReplayStart& start = replay.start;
    if (!isOneOf(start.scene, {"splash", "mainmenu", "race"}))
        return "the replay starts in an unknown scene '" + start.scene + "'";
    if (!isOneOf(start.mode, {"oneway", "twoway", "timetrial", "freeride", "police"})) {
        return "the replay rides an unknown mode '" + start.mode + "'";
    }
    if (!isOneOf(start.location, {"city", "desert", "snow", "autumn", "rain"})) {
        return "the replay rides at an unknown location '" + start.location + "'";
    }
    if (start.bike && (*start.bike < 0 || *start.bike > 7))
        return "the replay rides an unknown bike " + std::to_string(*start.bike);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (start.density && !(*start.density >= 0.0f && *start.density <= 100.0f))
        return "the replay's traffic density is out of range";
    if (start.fps < 1 || start.fps > 1000) return "the replay's frame rate is out of range";
    // An empty day is allowed; RideRecording::optionsOf() then leaves the date unset.
    if (!start.date.empty() && !DailyDate::parse(start.date))
        return "the replay's day '" + start.date + "' is not a date";
    return std::nullopt;
}

ReplayRide::ReplayRide(const Replay& replay)
    : replay_(replay),
      options_(RideRecording::optionsOf(replay.start)),
      session_(std::make_unique<GameSession>(options_, prefsOf(replay.start))),
      player_(replay.events) {
    if (auto problem = problemOf(replay)) throw std::invalid_argument(*problem);
    // Screen size and scale go in before SimRide is built, so it starts with the recorded values
    // in place. Its script is empty, which leaves the input to the replay's events.
    session_->input().setScreenSize({replay.start.screenWidth, replay.start.screenHeight});
    session_->input().setPixelsPerPoint(replay.start.pixelsPerPoint);
    ride_ = std::make_unique<SimRide>(*session_, options_, InputScript{});
}

bool ReplayRide::step() {
    if (done()) return false;
    // The events go in before the frame that must see them, and the steps are measured after it,
    // once the traffic has moved.
    player_.feed(session_->input());
    ride_->frame();
    steps_.observe(session_->runtime());
    return true;
}

// Searches the objects afresh on each call, so no pointer is held across a scene change. The first
// race controller found decides, even when it has no bike.
std::optional<Vec3> ReplayRide::bikePosition() {
    for (GameObject* object : session_->runtime().objects()) {
        const auto* race = object->getComponent<GamePlayController>();
        if (race == nullptr) continue;
        if (race->playerObj == nullptr) return std::nullopt;
        return race->playerObj->transform().position();
    }
    return std::nullopt;
}

nlohmann::json ReplayRide::summary() { return RunSummary::of(*session_, &steps_); }

nlohmann::json ReplayRide::rideToEnd(const Replay& replay) {
    ReplayRide ride(replay);
    while (ride.step()) {}
    return ride.summary();
}

}  // namespace motolane
