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

// The platform services the game reaches through the runtime. The platform
// layer fills them in at start-up; none is owned here.
struct Services {
    PreferenceStore* prefs = nullptr;
    Input* input = nullptr;
    AudioService* audio = nullptr;
    DeviceServices* device = nullptr;
    DisplayAdService* displayAds = nullptr;
    VideoAdService* videoAds = nullptr;
    // The game's own state for the session; owned by whoever runs the session.
    SessionState* session = nullptr;
    // The log and the random generator; the runtime points these at its own
    // until the session hands over the ones it owns.
    Log* log = nullptr;
    Random* random = nullptr;
    // The daily leaderboard's server; none when no server is configured.
    LeaderboardService* leaderboard = nullptr;
};

}  // namespace motolane
