#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace motolane {

// What a ride received before its first frame: enough, with the inputs, to
// ride it again. Nothing the rules compute is kept.
struct ReplayStart {
    std::uint32_t rulesVersion = 0;
    std::uint64_t seed = 0;
    // Game frames per game second; the window and the page always ride at 60.
    int fps = 60;
    std::string scene = "race";
    std::string mode = "oneway";
    std::string location = "city";
    std::optional<int> bike;
    // The menu's density, held for the whole ride as the command line holds it.
    std::optional<float> density;
    // The run's own ads choice, over the saved setting.
    std::optional<bool> ads;
    // Without a density, the ride started at the menu slider's (a play ride).
    bool menuDensity = false;
    // The day the ride counted for (YYYY-MM-DD), and whether it was that day's daily ride.
    std::string date;
    bool daily = false;
    bool offline = false;
    float screenWidth = 1280.0f;
    float screenHeight = 720.0f;
    // Screen pixels per point (the page's device pixel ratio): the HUD's size follows it.
    float pixelsPerPoint = 1.0f;
    // Every stored preference when the ride began, sorted by key.
    std::vector<PreferenceEntry> prefs;
    // Free words about the ride that the rules never read (a daily ride's date).
    std::vector<std::pair<std::string, std::string>> labels;

    friend bool operator==(const ReplayStart&, const ReplayStart&) = default;
};

// A whole ride: its start, how many frames it ran, and its inputs in the
// encoded form ReplayEvents reads.
struct Replay {
    ReplayStart start;
    std::uint64_t frames = 0;
    std::vector<std::uint8_t> events;

    friend bool operator==(const Replay&, const Replay&) = default;
};

// Why a replay cannot be read or ridden, as a sentence for the player.
struct ReplayError {
    std::string message;
};

}  // namespace motolane
