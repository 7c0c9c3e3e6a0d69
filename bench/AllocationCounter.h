#pragma once

#include <cstdint>

namespace motolane::bench {

// Counts the heap allocations made through operator new in this program (the
// benchmark binary replaces the global operator new to count them).
std::uint64_t allocationsSoFar();

}  // namespace motolane::bench
