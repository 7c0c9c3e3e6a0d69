#pragma once

#include "engine/audio/AudioService.h"

namespace motolane {

// The sound of a runtime that was given no backend: it has no voices (each
// ask gets noVoice) and nothing ever sounds, so a source asked whether it
// plays hears no.
class MutedAudioService : public AudioService {
public:
    VoiceId createVoice() override { return noVoice; }
    void destroyVoice(VoiceId) override {}
    void play(VoiceId, AudioClipRef) override {}
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setPitch(VoiceId, float) override {}
    void setLooping(VoiceId, bool) override {}
    bool isPlaying(VoiceId) const override { return false; }
    void playOneShot(VoiceId, AudioClipRef, float) override {}
};

}  // namespace motolane
