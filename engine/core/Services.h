#pragma once

#include <memory>

#include "engine/core/ServiceSet.h"

namespace motolane {

// The platform services the game reaches through the runtime. Each of the
// first seven is always there: until the platform hands over its own, a null
// object stands in (a store that keeps nothing, muted sound, an offline
// device without a browser, no ads, a log without a sink, an unseeded
// generator), so game code reaches them by reference and never checks.
// Input, the session's state and the leaderboard stay optional, because
// their absence means something: no screen or player, a runtime that runs no
// game, no server configured. None of the services handed over is owned here.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    PreferenceStore& prefs() const { return *prefs_; }
    AudioService& audio() const { return *audio_; }
    DeviceServices& device() const { return *device_; }
    DisplayAdService& displayAds() const { return *displayAds_; }
    VideoAdService& videoAds() const { return *videoAds_; }
    const Log& log() const { return *log_; }
    Random& random() const { return *random_; }

    Input* input() const { return input_; }
    // The game's own state for the session; owned by whoever runs the session.
    SessionState* session() const { return session_; }
    // The daily leaderboard's server; none when no server is configured.
    LeaderboardService* leaderboard() const { return leaderboard_; }

    // Hands over every service the set names, at start-up: the one way
    // GameSession and the test fixtures wire a runtime.
    void wire(const ServiceSet& given);

    // Hands a service over; the caller keeps it alive while the runtime runs.
    // nullptr puts the null object back (or, for the optional ones, none).
    void usePrefs(PreferenceStore* prefs);
    void useAudio(AudioService* audio);
    void useDevice(DeviceServices* device);
    void useDisplayAds(DisplayAdService* ads);
    void useVideoAds(VideoAdService* ads);
    void useLog(const Log* log);
    void useRandom(Random* random);
    void useInput(Input* input) { input_ = input; }
    void useSession(SessionState* session) { session_ = session; }
    void useLeaderboard(LeaderboardService* leaderboard) { leaderboard_ = leaderboard; }

private:
    struct NullObjects;
    std::unique_ptr<NullObjects> null_;
    PreferenceStore* prefs_;
    AudioService* audio_;
    DeviceServices* device_;
    DisplayAdService* displayAds_;
    VideoAdService* videoAds_;
    const Log* log_;
    Random* random_;
    Input* input_ = nullptr;
    SessionState* session_ = nullptr;
    LeaderboardService* leaderboard_ = nullptr;
};

}  // namespace motolane
