#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace motolane {

// A sound as the game knows it: a name for logs and tests, mono samples in
// [-1, 1] and the rate they were recorded at. Clips are immutable and shared,
// so a sound still playing never outlives its samples.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    // A clip of silence, for tests and headless scenes that have no sound files.
    static std::shared_ptr<const AudioClip> silent(std::string name, double seconds, int sampleRate = 8000);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // Length in seconds at pitch 1.
    double length() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace motolane
