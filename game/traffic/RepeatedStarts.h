#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace motolane {

// The traffic's behaviours start a timed sequence in every frame while some
// condition holds. While the time scale is 0 (pause, time over) every frame
// sits at the same scaled instant, and a start there repeats exactly one made
// in an earlier frame at that instant: same first step, same wake-up time. This
// tells those apart, so that an hour of pause keeps the waiting sequences
// bounded; starts within one frame (two lane decisions of one hit) all pass.
class RepeatedStarts {
public:
    // Whether starting the sequence now is new work, noting the start if so.
    bool admit(const std::string& sequence, double scaledTime, std::uint64_t frame);

private:
    struct LastStart {
        double time;
        std::uint64_t frame;
    };
    std::unordered_map<std::string, LastStart> last_;
};

}  // namespace motolane
