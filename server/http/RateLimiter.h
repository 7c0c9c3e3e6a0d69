#pragma once

#include <cstdint>
#include <string>

#include "server/store/LeaderboardStore.h"

namespace motolane {

// Fixed windows counted in the database, so every server process behind a
// load balancer sees the same counts.
class RateLimiter {
public:
    explicit RateLimiter(LeaderboardStore& store) : store_(store) {}
    // 0 when the request may go on, else the seconds until the window ends.
    std::int64_t wait(const std::string& key, std::int64_t limit, std::int64_t windowSeconds, std::int64_t now);

private:
    LeaderboardStore& store_;
};

}  // namespace motolane
