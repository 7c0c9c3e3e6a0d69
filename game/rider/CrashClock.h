#pragma once

#include <algorithm>

namespace motolane {

// The crash's own clock, for how it looks: its first moments run slowed, so
// the eye catches the rider leaving the bike, then it runs at full speed.
// The rules' clock never slows for it.
namespace CrashClock {
inline constexpr float slowShare = 0.3f;
inline constexpr float slowFor = 0.6f;

// Seconds of the crash's clock after this many seconds of game time since the crash.
constexpr float seconds(float sinceCrash) {
    const float t = std::max(0.0f, sinceCrash);
    return t < slowFor ? t * slowShare : slowFor * slowShare + (t - slowFor);
}
}  // namespace CrashClock

}  // namespace motolane
