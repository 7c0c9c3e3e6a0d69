/*
 * Plays clips for numbered voices through one OpenAL device and context, which the constructor
 * opens and makes current. A voice's number leads through voices_ to its OpenAL sources, and a
 * clip's address leads through buffers_ to its uploaded samples; starting a sound joins the two.
 * When the device or context fails, createVoice gives out noVoice, so later calls find no voice
 * and return quietly. A sound that cannot get a buffer or a source is dropped without telling the
 * caller.
 */
#include "platform/common/OpenAlAudioService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

namespace motolane {

namespace {

// A sample outside -1 to 1 is clipped, and a NaN or infinite one becomes silence. Scaling by 32767
// keeps both ends inside 16 bits: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives 16384, rounded
// up from 16383.5.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    return pcm;
}

unsigned newSource() {
    ALuint source = 0;
    // Clears an error left by an earlier call, so the check below sees only whether this source
    // was made.
    alGetError();
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? source : 0;
}

// Without a sound device ALSA and OpenAL Soft each write their own errors to
// the terminal while a device is sought; the game says it once in its own
// words instead. Standard error goes to /dev/null for that moment only.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

OpenAlAudioService::OpenAlAudioService(const char* deviceName) {
    // OpenAL Soft's own log stays off later on too, unless the user asks for it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Lives until the constructor returns, so it covers both the device and the context, on the
    // failing paths too.
    const QuietStandardError quiet;
    device_ = alcOpenDevice(deviceName);
    if (device_ == nullptr) return;
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
        // Undone completely, so a null context_ alone marks a closed service and the destructor
        // has nothing left to free.
        if (context_ != nullptr) alcDestroyContext(context_);
        context_ = nullptr;
        alcCloseDevice(device_);
        device_ = nullptr;
        return;
    }
    if (const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER)) deviceName_ = name;
}

OpenAlAudioService::~OpenAlAudioService() {
    if (context_ == nullptr) return;
    for (auto& [id, voice] : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
        for (ALuint s : voice.oneShots) {
            alSourceStop(s);
            alDeleteSources(1, &s);
        }
    }
    // Sources went first because OpenAL refuses to delete a buffer that a source still holds.
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlAudioService::Voice* OpenAlAudioService::find(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

VoiceId OpenAlAudioService::createVoice() {
    if (!isOpen()) return noVoice;
    const unsigned source = newSource();
    if (source == 0) return noVoice;
    // Numbers count up and are not handed out twice, so one kept after destroyVoice finds nothing
    // rather than someone else's voice.
    const VoiceId id = nextVoice_++;
    voices_[id].source = source;
    return id;
}

void OpenAlAudioService::destroyVoice(VoiceId voice) {
    Voice* v = find(voice);
    if (v == nullptr) return;
    alSourceStop(v->source);
    alDeleteSources(1, &v->source);
    for (ALuint s : v->oneShots) {
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    voices_.erase(voice);
}

// Uploads a clip on its first use and finds it by address afterwards. Returns 0 on failure and
// stores nothing then, so the next play tries again.
unsigned OpenAlAudioService::bufferFor(const AudioClipRef& clip) {
    const auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) return found->second.buffer;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const std::vector<std::int16_t> pcm = toPcm16(clip->samples());
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // The entry keeps the clip alive, so its address cannot be reused by another.
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlAudioService::play(VoiceId voice, AudioClipRef clip) {
    Voice* v = find(voice);
    if (v == nullptr || clip == nullptr || clip->sampleCount() == 0) return;
    const ALuint buffer = bufferFor(clip);
    if (buffer == 0) return;
    // Stopped first, since OpenAL rejects a new buffer on a source that is playing. The same clip
    // played again starts from its beginning.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(v->source);
}

void OpenAlAudioService::stop(VoiceId voice) {
    Voice* v = find(voice);
    if (v == nullptr) return;
    alSourceStop(v->source);
    for (ALuint s : v->oneShots) alSourceStop(s);
}

void OpenAlAudioService::setVolume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) alSourcef(v->source, AL_GAIN, std::max(0.0f, volume));
}

void OpenAlAudioService::setPitch(VoiceId voice, float pitch) {
    Voice* v = find(voice);
    // The negated test turns NaN away along with zero and negative pitches. The value is kept for
    // one-shots started later; those already sounding keep theirs.
    if (v == nullptr || !(pitch > 0.0f)) return;
    v->pitch = pitch;
    alSourcef(v->source, AL_PITCH, pitch);
}

void OpenAlAudioService::setLooping(VoiceId voice, bool looping) {
    if (Voice* v = find(voice)) alSourcei(v->source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudioService::isPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// A free source of the voice's pool, a new one while the pool is small, or
// else the oldest one, cut short.
unsigned OpenAlAudioService::oneShotSource(Voice& voice) {
    for (ALuint s : voice.oneShots) {
        ALint state = AL_STOPPED;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return s;
    }
    if (voice.oneShots.size() < oneShotsPerVoice) {
        if (const unsigned s = newSource()) {
            voice.oneShots.push_back(s);
            return s;
        }
    }
    if (voice.oneShots.empty()) return 0;
    // With four sources all busy the turn goes 0, 1, 2, 3 and back to 0. A smaller pool gets here
    // too, when no further source could be made.
    const unsigned s = voice.oneShots[voice.nextOneShot % voice.oneShots.size()];
    voice.nextOneShot++;
    alSourceStop(s);
    return s;
}

void OpenAlAudioService::playOneShot(VoiceId voice, AudioClipRef clip, float volume) {
    Voice* v = find(voice);
    if (v == nullptr || clip == nullptr || clip->sampleCount() == 0) return;
    const ALuint buffer = bufferFor(clip);
    // The source is picked only once the buffer exists, so a failed upload does not cut a sounding
    // one-shot short.
    const ALuint source = buffer != 0 ? oneShotSource(*v) : 0;
    if (source == 0) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcef(source, AL_GAIN, std::max(0.0f, volume));
    alSourcef(source, AL_PITCH, v->pitch);
    alSourcePlay(source);
}

}  // namespace motolane
