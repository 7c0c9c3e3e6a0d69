#pragma once

#include <cstdint>

namespace motolane::RulesVersion {

// The version of what the rules compute from their inputs. A replay keeps the
// version it was ridden with and is refused by another, since re-riding its
// inputs under other rules would give another ride. Bump it with every change
// that can move any field of a ride's summary (a seeded ride that is no
// longer byte-identical is the sign).
inline constexpr std::uint32_t current = 1;

}  // namespace motolane::RulesVersion
