#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace motolane {

// Everything the command line can say about one run of the game.
struct RunOptions {
    enum class Command { Help, Window, Play, Sim, Replay };
    Command command = Command::Window;
    double seconds = 0.0;
    int fps = 60;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::string> prefsPath;
    std::optional<std::string> logPath;
    bool json = false;
    // The ride, as the main menu's buttons would choose it.
    std::string mode = "oneway";
    std::string location = "city";
    std::optional<int> bike;
    std::optional<float> density;
    // Without a density, start at the menu slider's (as play does); a
    // re-ride of a play ride asks for it headless.
    bool menuDensity = false;
    std::optional<std::string> scriptPath;
    // The day the daily ride and the records count by (default today, UTC).
    std::optional<std::string> date;
    // Ride that day's daily ride: the command line fills mode, location,
    // bike, density and seed from it.
    bool daily = false;
    // The scene to start in: "splash", "mainmenu" or "race" (a ride as chosen above).
    std::optional<std::string> scene;
    // Preferences written before the first scene, as KEY and VALUE texts.
    std::vector<std::pair<std::string, std::string>> prefs;
    // Print a summary line every this many seconds of frames, besides the last.
    std::optional<double> every;
    // Desktop only: write a picture of the ride after `at` seconds, or time frames.
    std::optional<std::string> screenshotPath;
    double at = 3.0;
    std::optional<int> benchFrames;
    // Share of the picture's size the scene is drawn at, fixed; without it a
    // benchmark chooses from its frame times and a screenshot draws full size.
    std::optional<float> sceneScale;
    int width = 1280;
    int height = 720;
    // Multisampling of the window and pictures; 0 turns it off.
    int samples = 4;
    // Ads for this run only, over the saved "ads" setting; and a run as if offline.
    std::optional<bool> ads;
    bool offline = false;
    // Where the ride's replay goes when it ends (sim and play).
    std::optional<std::string> recordPath;
    // The replay to ride again (replay).
    std::string replayPath;
    // The leaderboard server a finished daily ride is submitted to.
    std::optional<std::string> serverUrl;
};

}  // namespace motolane
