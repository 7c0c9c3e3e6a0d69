#pragma once

#include <cstddef>

namespace motolane {

// Small blocks kept for reuse, one free list per 16-byte size, per thread.
// Scene objects, their components, their liveness tokens and their lists are
// made and freed by the thousand in a ride (every vehicle that passes is a
// dozen objects); a block given back here is taken again by the next one of
// its size instead of going through the heap each time. Blocks above the
// largest size go to the heap directly. Each block is its own heap block, so
// one may be given back on another thread than the one that took it. Under
// the address sanitizer every block goes to the heap, so that a use after
// free is still caught.
namespace BlockPool {

inline constexpr std::size_t largest = 1024;

void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;
// Blocks kept on this thread for reuse, and whether blocks are kept at all
// (not under the address sanitizer), for tests.
std::size_t kept();
bool keeps();

}  // namespace BlockPool

}  // namespace motolane
