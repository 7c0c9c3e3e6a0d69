#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/BlockPool.h"

namespace motolane {

// A standard allocator over the BlockPool, for the small lists and shared
// tokens that every scene object carries.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::give(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

// A shared token whose count and value live in one pooled block.
inline std::shared_ptr<int> makePooledToken() { return std::allocate_shared<int>(PoolAllocator<int>{}, 0); }

}  // namespace motolane
