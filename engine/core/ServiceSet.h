#pragma once

namespace motolane {

class PreferenceStore;
class Input;
class AudioService;
class DeviceServices;
class DisplayAdService;
class VideoAdService;
class SessionState;
class Log;
class Random;
class LeaderboardService;

// The services a session or a test hands a runtime in one step, named by
// field: `services.wire({.prefs = &prefs, .input = &input})`. Each one given
// replaces what the runtime had; each left empty stays as it was (a null
// object, or none for the optional ones). None is owned here.
struct ServiceSet {
    PreferenceStore* prefs = nullptr;
    AudioService* audio = nullptr;
    DeviceServices* device = nullptr;
    DisplayAdService* displayAds = nullptr;
    VideoAdService* videoAds = nullptr;
    const Log* log = nullptr;
    Random* random = nullptr;
    Input* input = nullptr;
    SessionState* session = nullptr;
    LeaderboardService* leaderboard = nullptr;
};

}  // namespace motolane
