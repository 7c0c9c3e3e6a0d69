#pragma once

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Component.h"

namespace motolane {

// A sound emitter on a scene object: a clip with volume, pitch and looping,
// played on demand or when the source becomes active. It plays through
// runtime().services().audio(), which is muted until the platform hands over
// a backend. The audio service must outlive the runtime that carries the source.
class AudioSource : public Component {
public:
    static constexpr float minPitch = 0.01f;
    static constexpr float maxPitch = 3.0f;

    // What a scene sets up front, so a source that plays when activated already
    // knows its clip at the moment it is attached.
    struct Settings {
        AudioClipRef clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playOnAwake = false;
    };

    AudioSource();
    explicit AudioSource(Settings settings);

    const AudioClipRef& clip() const { return clip_; }
    // Takes effect at the next play(); a clip already sounding plays on.
    void setClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number is ignored.
    void setVolume(float value);
    float pitch() const { return pitch_; }
    // Clamped to [minPitch, maxPitch]; a value that is not a number is ignored.
    void setPitch(float value);
    bool loop() const { return loop_; }
    void setLoop(bool value);
    // Play the clip whenever the source becomes active. Changing it never starts
    // or stops what is playing now.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Plays the clip from its start. Does nothing while the source is inactive,
    // without a clip or without an audio service.
    void play();
    // Silences the clip and the one-shots of this source.
    void stop();
    // Plays a clip once at volume() x volumeScale, over whatever plays already.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    // Whether the clip started by play() still sounds.
    bool isPlaying() const;

    // The backend voice, or noVoice before the first sound.
    VoiceId voice() const { return voice_; }

protected:
    void onActivated() override;
    void onDeactivated() override;
    void onDetached() override;

private:
    // The voice, created on first use; nullptr when there is no audio service.
    AudioService& ensureVoice();
    void releaseVoice();

    AudioClipRef clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    AudioService* service_ = nullptr;
    VoiceId voice_ = noVoice;
};

}  // namespace motolane
