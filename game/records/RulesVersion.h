#pragma once

#include <cstdint>

namespace motolane {

// The version of the game's rules. Raised with every change that makes the same
// seed and inputs ride differently: the daily ride is drawn from it, and a
// ride kept under another version is never re-ridden as if it were ours.
struct RulesVersion {
    static constexpr std::uint32_t current = 1;
};

}  // namespace motolane
