/*
 * Simulates voices by bookkeeping: starting or stopping a sound changes the voice and adds an
 * event to the journal, while advance() moves positions on and ends what has run its length.
 * Volume, pitch and looping changes leave no event of their own; they show up in the next one
 * recorded. Queries read either the live voices or the journal, so the events of a destroyed voice
 * can still be found after its settings are gone.
 */
#include "engine/audio/NullAudioService.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace motolane {

namespace {

// A clip with an invalid rate has length 0 and counts as soundless. For a clip made on first use
// without a known count, asking the length makes its samples here.
bool hasSound(const AudioClipRef& clip) { return clip != nullptr && clip->length() > 0.0; }

}  // namespace

VoiceId NullAudioService::createVoice() {
    // Counting up from 1 keeps 0 free for noVoice, and a destroyed voice's number does not pass to
    // the next one created.
    const VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{});
    return id;
}

void NullAudioService::destroyVoice(VoiceId voice) { voices_.erase(voice); }

void NullAudioService::play(VoiceId id, AudioClipRef clip) {
    Voice* voice = find(id);
    if (voice == nullptr) return;
    // Only the main clip is replaced; one-shots already sounding on this voice carry on.
    voice->clip = std::move(clip);
    voice->position = 0.0;
    // An empty clip has nothing to sound, looping or not.
    voice->playing = hasSound(voice->clip);
    record(Event::Kind::Play, id, *voice, voice->clip, voice->volume);
}

void NullAudioService::stop(VoiceId id) {
    Voice* voice = find(id);
    if (voice == nullptr) return;
    voice->playing = false;
    voice->position = 0.0;
    voice->oneShots.clear();
    // The voice still holds its clip, so the event can name it. A stop is recorded even when
    // nothing was playing.
    record(Event::Kind::Stop, id, *voice, voice->clip, voice->volume);
}

void NullAudioService::setVolume(VoiceId id, float volume) {
    if (Voice* voice = find(id)) voice->volume = volume;
}

void NullAudioService::setPitch(VoiceId id, float pitch) {
    if (Voice* voice = find(id)) voice->pitch = pitch;
}

void NullAudioService::setLooping(VoiceId id, bool looping) {
    if (Voice* voice = find(id)) voice->looping = looping;
}

bool NullAudioService::isPlaying(VoiceId id) const {
    const Voice* voice = find(id);
    return voice != nullptr && voice->playing;
}

void NullAudioService::playOneShot(VoiceId id, AudioClipRef clip, float volume) {
    Voice* voice = find(id);
    if (voice == nullptr || clip == nullptr) return;
    record(Event::Kind::OneShot, id, *voice, clip, volume);
    // The pitch is copied, so later changes to the voice do not reach this shot. The clip may be
    // moved only now, after record() has read its name.
    if (hasSound(clip)) voice->oneShots.push_back(Sound{std::move(clip), 0.0, voice->pitch});
}

void NullAudioService::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    for (auto& [id, voice] : voices_) {
        advanceClip(voice, seconds);
        // One-shots run on whether or not the voice's own clip plays. At pitch 2, a 1 s shot is
        // gone after 0.5 s.
        for (Sound& shot : voice.oneShots) shot.position += seconds * shot.pitch;
        std::erase_if(voice.oneShots, [](const Sound& shot) { return shot.position >= shot.clip->length(); });
    }
}

void NullAudioService::advanceClip(Voice& voice, double seconds) {
    if (!voice.playing) return;
    // Pitch is read now, so a pitch change mid-clip shortens or stretches the rest.
    voice.position += seconds * voice.pitch;
    const double length = voice.clip->length();
    if (voice.position < length) return;
    if (voice.looping) {
        // The overshoot carries into the next round: a 1 s loop at 0.9 s, moved on by 0.3 s, lands
        // at 0.2 s. The remainder also covers a step spanning several rounds, and length is above
        // 0 because play() sets playing only for a clip with sound.
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.playing = false;
        voice.position = 0.0;
    }
}

std::vector<std::string> NullAudioService::clipsStarted() const {
    std::vector<std::string> names;
    // Covers only what the journal still holds, so starts that record() has trimmed or
    // clearEvents() has dropped are absent.
    for (const Event& e : events_) {
        if (e.kind != Event::Kind::Stop) names.push_back(e.clip);
    }
    return names;
}

int NullAudioService::count(Event::Kind kind, const std::string& clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const Event& e) { return e.kind == kind && e.clip == clip; }));
}

float NullAudioService::volume(VoiceId id) const {
    const Voice* voice = find(id);
    return voice != nullptr ? voice->volume : Voice{}.volume;
}

float NullAudioService::pitch(VoiceId id) const {
    const Voice* voice = find(id);
    return voice != nullptr ? voice->pitch : Voice{}.pitch;
}

bool NullAudioService::looping(VoiceId id) const {
    const Voice* voice = find(id);
    return voice != nullptr && voice->looping;
}

std::size_t NullAudioService::oneShotsSounding(VoiceId id) const {
    const Voice* voice = find(id);
    return voice != nullptr ? voice->oneShots.size() : 0;
}

NullAudioService::Voice* NullAudioService::find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

const NullAudioService::Voice* NullAudioService::find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

void NullAudioService::record(Event::Kind kind, VoiceId id, const Voice& voice, const AudioClipRef& clip,
                              float volume) {
    // A day's ride makes millions of sounds: the oldest half goes once the
    // journal holds twice the history kept, so each sound costs O(1) on average.
    if (events_.size() >= 2 * historyKept) {
        // At 2048 events the first 1024 go, and the new one becomes the 1025th. Erasing keeps the
        // reserved capacity, so the push below does not reallocate.
        events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(historyKept));
    }
    events_.push_back(
        Event{kind, id, clip != nullptr ? clip->name() : std::string{}, volume, voice.pitch, voice.looping});
}

}  // namespace motolane
