/*
 * Limits requests per key by having the store count them, one count per clock window.
 */
#include "server/http/RateLimiter.h"

namespace motolane {

std::int64_t RateLimiter::wait(const std::string& key, std::int64_t limit, std::int64_t windowSeconds,
                               std::int64_t now) {
    // At 1000 with a 60 s window the start is 960, so a refusal waits 20 s.
    const std::int64_t windowStart = now - now % windowSeconds;
    if (store_.allow(key + "/" + std::to_string(windowSeconds), windowStart, limit)) return 0;
    return windowStart + windowSeconds - now;
}

}  // namespace motolane
