#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace motolane {

// A sound as the game knows it: a name for logs and tests, mono samples in
// [-1, 1] and the rate they were recorded at. Clips are immutable and shared,
// so a sound still playing never outlives its samples. A clip can also be
// given the way to make its samples instead: they are made once, on the first
// ask for them or their length, from whichever thread asks first.
class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;
    struct MadeOnFirstUse {};

    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    AudioClip(std::string name, MadeOnFirstUse, Maker makeSamples, int sampleRate);
    // The same with the number of samples it will make known at once: its
    // length, all a headless run's sound asks for, then makes nothing. Making
    // another number of samples is a fault: the samples are cut or padded with
    // silence to the given number, and problem() says so.
    AudioClip(std::string name, MadeOnFirstUse, Maker makeSamples, int sampleRate, std::size_t sampleCount);

    // A clip of silence, for tests and headless scenes that have no sound files.
    static std::shared_ptr<const AudioClip> silent(std::string name, double seconds, int sampleRate = 8000);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const;
    int sampleRate() const { return sampleRate_; }
    std::size_t sampleCount() const { return knownCount_ != unknownCount ? knownCount_ : samples().size(); }
    // Whether the samples exist yet (a made clip's are there from the start).
    bool made() const { return made_.load(std::memory_order_acquire); }
    // Length in seconds at pitch 1 (0 for a clip with no valid rate).
    double length() const;
    // What is wrong with the clip, empty when nothing is: a rate that is not
    // positive (the clip then has no samples), or a maker that made another
    // number of samples than it was given. Set by the time samples() returns.
    std::string problem() const;

private:
    std::string name_;
    mutable Maker maker_;
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> made_{false};
    mutable std::string problem_;
    int sampleRate_;
    static constexpr std::size_t unknownCount = static_cast<std::size_t>(-1);
    std::size_t knownCount_ = unknownCount;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace motolane
