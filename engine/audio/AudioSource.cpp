/*
 * Keeps the wanted volume, pitch and looping itself and passes them on to a backend voice once
 * there is one. That voice is taken at the first sound, survives deactivation, which only silences
 * it, and is given back on detach. The service pointer and the voice id are set and cleared
 * together, and the pointer is the one tested, since a muted backend hands out noVoice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"

namespace motolane {

AudioSource::AudioSource() = default;

AudioSource::AudioSource(Settings settings)
    : clip_(std::move(settings.clip)), loop_(settings.loop), playOnAwake_(settings.playOnAwake) {
    // No service is held yet, so the setters only clamp and store; a NaN leaves the member's
    // default of 1.
    setVolume(settings.volume);
    setPitch(settings.pitch);
}

void AudioSource::setVolume(float value) {
    if (std::isnan(value)) return;
    volume_ = std::clamp(value, 0.0f, 1.0f);
    if (service_ != nullptr) service_->setVolume(voice_, volume_);
}

void AudioSource::setPitch(float value) {
    if (std::isnan(value)) return;
    pitch_ = std::clamp(value, minPitch, maxPitch);
    if (service_ != nullptr) service_->setPitch(voice_, pitch_);
}

void AudioSource::setLoop(bool value) {
    loop_ = value;
    if (service_ != nullptr) service_->setLooping(voice_, loop_);
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || clip_ == nullptr) return;
    ensureVoice().play(voice_, clip_);
}

void AudioSource::stop() {
    if (service_ != nullptr) service_->stop(voice_);
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!isActiveAndEnabled() || clip == nullptr || std::isnan(volumeScale)) return;
    // Only the lower end of the scale is bounded: volume 0.5 with scale 3 asks the backend for
    // 1.5.
    const float volume = volume_ * std::max(volumeScale, 0.0f);
    ensureVoice().playOneShot(voice_, clip, volume);
}

bool AudioSource::isPlaying() const { return service_ != nullptr && service_->isPlaying(voice_); }

void AudioSource::onActivated() {
    if (playOnAwake_) play();
}

void AudioSource::onDeactivated() { stop(); }

void AudioSource::onDetached() { releaseVoice(); }

AudioService& AudioSource::ensureVoice() {
    if (service_ != nullptr) return *service_;
    service_ = &runtime().services().audio();
    voice_ = service_->createVoice();
    // A new voice knows nothing of the values stored here, so they must reach it before the caller
    // starts a sound.
    service_->setVolume(voice_, volume_);
    service_->setPitch(voice_, pitch_);
    service_->setLooping(voice_, loop_);
    return *service_;
}

void AudioSource::releaseVoice() {
    if (service_ == nullptr) return;
    service_->destroyVoice(voice_);
    service_ = nullptr;
    voice_ = noVoice;
}

}  // namespace motolane
