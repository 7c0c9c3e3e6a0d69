#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace motolane {

// The desktop's sound through OpenAL: each voice is an OpenAL source, each
// one-shot borrows a source from a small pool of its voice, and each clip is
// uploaded once as a 16-bit buffer and kept while the service lives.
class OpenAlAudioService : public AudioService {
public:
    static constexpr std::size_t oneShotsPerVoice = 4;

    // Opens the named device, or the system's default one for nullptr.
    explicit OpenAlAudioService(const char* deviceName = nullptr);
    ~OpenAlAudioService() override;
    OpenAlAudioService(const OpenAlAudioService&) = delete;
    OpenAlAudioService& operator=(const OpenAlAudioService&) = delete;

    bool isOpen() const { return context_ != nullptr; }
    const std::string& deviceName() const { return deviceName_; }

    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void play(VoiceId voice, AudioClipRef clip) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setLooping(VoiceId voice, bool looping) override;
    bool isPlaying(VoiceId voice) const override;
    void playOneShot(VoiceId voice, AudioClipRef clip, float volume) override;

private:
    struct Voice {
        unsigned source = 0;
        std::vector<unsigned> oneShots;
        std::size_t nextOneShot = 0;
        float pitch = 1.0f;
    };
    struct ClipBuffer {
        AudioClipRef clip;
        unsigned buffer = 0;
    };

    Voice* find(VoiceId voice);
    unsigned bufferFor(const AudioClipRef& clip);
    unsigned oneShotSource(Voice& voice);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::string deviceName_;
    std::map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, ClipBuffer> buffers_;
    VoiceId nextVoice_ = 1;
};

}  // namespace motolane
