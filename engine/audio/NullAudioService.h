#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"

namespace motolane {

// The audio backend of tests and headless runs: it makes no sound and keeps a
// journal of what would have been heard. Time does not pass by itself: the
// headless loop calls advance() with each frame's real seconds (sound is not
// slowed by the game's time scale), and a clip that does not loop stops
// sounding after length / pitch seconds. Without advance() a started clip
// plays for ever, which is what most tests want.
class NullAudioService : public AudioService {
public:
    struct Event {
        enum class Kind { Play, OneShot, Stop };
        Kind kind;
        VoiceId voice;
        // The clip played, or for a stop the clip the voice held (may be empty).
        std::string clip;
        // Volume and pitch the sound started with; a stop keeps the voice's.
        float volume;
        float pitch;
        bool loop;
    };

    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void play(VoiceId voice, AudioClipRef clip) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setLooping(VoiceId voice, bool looping) override;
    bool isPlaying(VoiceId voice) const override;
    void playOneShot(VoiceId voice, AudioClipRef clip, float volume) override;

    // Lets seconds of listening pass; negative or non-finite values are ignored.
    void advance(double seconds) override;

    // The journal keeps at least the last `historyKept` events (and at most
    // twice as many), so a window game without a sound device, which plays
    // on this service, does not grow with every sound of a long ride.
    static constexpr std::size_t historyKept = 1024;

    // Its room is taken once, so the journal never moves while a ride goes on.
    NullAudioService() { events_.reserve(2 * historyKept); }
    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // Names of every clip started, by play() or as a one-shot, in order.
    std::vector<std::string> clipsStarted() const;
    int count(Event::Kind kind, const std::string& clip) const;

    std::size_t liveVoices() const { return voices_.size(); }
    bool hasVoice(VoiceId voice) const { return voices_.contains(voice); }
    // Current settings of a live voice (defaults for an unknown one).
    float volume(VoiceId voice) const;
    float pitch(VoiceId voice) const;
    bool looping(VoiceId voice) const;
    // One-shots of the voice that still sound.
    std::size_t oneShotsSounding(VoiceId voice) const;

private:
    struct Sound {
        AudioClipRef clip;
        double position = 0.0;
        float pitch = 1.0f;
    };
    struct Voice {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool looping = false;
        AudioClipRef clip;
        bool playing = false;
        double position = 0.0;
        std::vector<Sound> oneShots;
    };

    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    static void advanceClip(Voice& voice, double seconds);
    void record(Event::Kind kind, VoiceId id, const Voice& voice, const AudioClipRef& clip, float volume);

    std::map<VoiceId, Voice> voices_;
    std::vector<Event> events_;
    VoiceId nextVoice_ = 1;
};

}  // namespace motolane
