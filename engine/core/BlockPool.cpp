#include "engine/core/BlockPool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MOTOLANE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOTOLANE_POOL_OFF 1
#endif
#endif

namespace motolane {

namespace {

constexpr std::size_t granule = 16;
constexpr std::size_t classes = BlockPool::largest / granule;
// Enough for the largest scene; beyond it a block goes back to the heap.
constexpr std::size_t mostKeptPerSize = 1 << 14;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so that it stays usable while the thread's other objects are
// torn down (they may give blocks back after the lists below were emptied).
struct FreeLists {
    std::array<FreeBlock*, classes> heads;
    std::array<std::size_t, classes> counts;
    bool closed;
};

thread_local FreeLists lists{};

// Empties the lists when the thread ends, and from then on lets every block
// go straight to the heap.
struct ListsCloser {
    ~ListsCloser() {
        for (std::size_t i = 0; i < classes; ++i) {
            while (FreeBlock* block = lists.heads[i]) {
                lists.heads[i] = block->next;
                ::operator delete(block);
            }
            lists.counts[i] = 0;
        }
        lists.closed = true;
    }
};

thread_local ListsCloser closer;

std::size_t classOf(std::size_t size) { return (size + granule - 1) / granule - 1; }

bool pooled(std::size_t size) {
#ifdef MOTOLANE_POOL_OFF
    (void)size;
    return false;
#else
    return size != 0 && size <= BlockPool::largest && !lists.closed;
#endif
}

}  // namespace

void* BlockPool::take(std::size_t size) {
    if (!pooled(size)) return ::operator new(size);
    const std::size_t c = classOf(size);
    if (FreeBlock* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.counts[c];
        return block;
    }
    // Touching the closer makes sure it exists to empty the lists at the thread's end.
    (void)&closer;
    return ::operator new((c + 1) * granule);
}

void BlockPool::give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!pooled(size)) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(size);
    if (lists.counts[c] >= mostKeptPerSize) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[c];
    lists.heads[c] = freed;
    ++lists.counts[c];
}

bool BlockPool::keeps() {
#ifdef MOTOLANE_POOL_OFF
    return false;
#else
    return true;
#endif
}

std::size_t BlockPool::kept() {
    std::size_t total = 0;
    for (std::size_t count : lists.counts) total += count;
    return total;
}

}  // namespace motolane
