#include "engine/physics/PairIndex.h"

#include <algorithm>
#include <bit>

namespace motolane {

void PairIndex::reset(std::size_t count) {
    // At most half full, so a probe run stays short.
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, 2 * count));
    if (keys_.size() != capacity) {
        keys_.assign(capacity, 0);
        positions_.resize(capacity);
    } else {
        std::fill(keys_.begin(), keys_.end(), 0);
    }
    mask_ = capacity - 1;
    shift_ = 64 - std::countr_zero(capacity);
}

std::size_t PairIndex::home(std::uint64_t key) const {
    // Fibonacci hashing: the serials in a key are small and close together,
    // the multiplication spreads them over the whole table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void PairIndex::insert(std::uint64_t key, std::uint32_t position) {
    std::size_t i = home(key);
    while (keys_[i] != 0) i = (i + 1) & mask_;
    keys_[i] = key;
    positions_[i] = position;
}

std::uint32_t PairIndex::find(std::uint64_t key) const {
    if (keys_.empty()) return none;
    for (std::size_t i = home(key);; i = (i + 1) & mask_) {
        if (keys_[i] == key) return positions_[i];
        if (keys_[i] == 0) return none;
    }
}

}  // namespace motolane
