#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace motolane {

// Names one voice of an audio backend; 0 is never handed out.
using VoiceId = std::uint32_t;
inline constexpr VoiceId noVoice = 0;

// The sound backend. A voice is one playing channel with its own volume, pitch
// and looping switch; it plays one clip at a time and may carry one-shots on
// top. The desktop backend maps a voice to an OpenAL source, the headless and
// test backend only keeps books. Calls that name an unknown or destroyed voice
// are ignored, so callers never need to guard against a stale id.
class AudioService {
public:
    virtual ~AudioService() = default;

    virtual VoiceId createVoice() = 0;
    // Silences the voice, its one-shots included, and forgets it.
    virtual void destroyVoice(VoiceId voice) = 0;

    // Plays the clip from its start, replacing whatever the voice played.
    virtual void play(VoiceId voice, AudioClipRef clip) = 0;
    // Silences the voice's clip and its one-shots.
    virtual void stop(VoiceId voice) = 0;
    // Changes apply at once, also to a clip that is already playing.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setLooping(VoiceId voice, bool looping) = 0;
    // Whether the clip started by play() still sounds; one-shots do not count.
    virtual bool isPlaying(VoiceId voice) const = 0;

    // Plays the clip once over whatever the voice plays, at the given volume and
    // at the voice's pitch of this moment; it never loops.
    virtual void playOneShot(VoiceId voice, AudioClipRef clip, float volume) = 0;

    // Lets seconds of listening pass, for a backend without a clock of its
    // own; one that plays on a device keeps time by itself and ignores it.
    virtual void advance(double /*seconds*/) {}

protected:
    AudioService() = default;
    AudioService(const AudioService&) = default;
    AudioService& operator=(const AudioService&) = default;
};

}  // namespace motolane
