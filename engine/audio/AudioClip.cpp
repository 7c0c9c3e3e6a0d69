/*
 * Holds samples that are either given at construction or made by a stored function the first time
 * samples() is called. length(), sampleCount() and problem() lead back to samples(), except that a
 * known count answers the first two without making anything. After construction, the samples and
 * the problem text change only inside one guarded call, before the made flag is set.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <string>
#include <utility>

namespace motolane {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), made_(true), sampleRate_(sampleRate) {
    // A rate of zero would make every length infinite; it can only be a mistake.
    if (sampleRate_ <= 0) {
        problem_ = "AudioClip \"" + name_ + "\": sample rate must be positive";
        samples_.clear();
    }
}

AudioClip::AudioClip(std::string name, MadeOnFirstUse, Maker makeSamples, int sampleRate)
    : name_(std::move(name)), maker_(std::move(makeSamples)), sampleRate_(sampleRate) {
    if (sampleRate_ <= 0) {
        problem_ = "AudioClip \"" + name_ + "\": sample rate must be positive";
        maker_ = nullptr;
        made_.store(true, std::memory_order_release);
    }
}

AudioClip::AudioClip(std::string name, MadeOnFirstUse made, Maker makeSamples, int sampleRate, std::size_t sampleCount)
    : AudioClip(std::move(name), made, std::move(makeSamples), sampleRate) {
    // A clip refused for its rate keeps the unknown count, so sampleCount() reports its empty
    // samples and not the promised number.
    if (problem_.empty()) knownCount_ = sampleCount;
}

const std::vector<float>& AudioClip::samples() const {
    if (!made()) {
        // Threads that arrive together wait here until one has finished. If the maker throws, the
        // call does not count as done and the next caller tries again.
        std::call_once(once_, [this] {
            if (maker_) samples_ = maker_();
            // The length was promised before the samples existed; it stays true.
            if (knownCount_ != unknownCount && samples_.size() != knownCount_) {
                problem_ = "AudioClip \"" + name_ + "\": made " + std::to_string(samples_.size()) +
                           " samples, not the " + std::to_string(knownCount_) + " it was given";
                samples_.resize(knownCount_, 0.0f);
            }
            maker_ = nullptr;
            // Set last: a thread that reads true also sees the finished samples and problem text,
            // so it can skip the one-time call.
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name, double seconds, int sampleRate) {
    // Half a second at 8000 Hz gives 4000 samples; a negative, infinite or NaN duration gives an
    // empty clip.
    const double wanted = std::isfinite(seconds) && seconds > 0.0 ? seconds * sampleRate : 0.0;
    auto count = static_cast<std::size_t>(std::llround(wanted));
    return std::make_shared<const AudioClip>(std::move(name), std::vector<float>(count, 0.0f), sampleRate);
}

double AudioClip::length() const { return sampleRate_ > 0 ? static_cast<double>(sampleCount()) / sampleRate_ : 0.0; }

std::string AudioClip::problem() const {
    // A maker's fault is found when it runs.
    (void)samples();
    return problem_;
}

}  // namespace motolane
