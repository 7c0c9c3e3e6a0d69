#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace motolane {

// Finds a position by a non-zero 64-bit pair key in constant time: the step
// looks up each pair it finds among the contacts of the last step, and a
// table is cheaper than sorting both sets every step.
class PairIndex {
public:
    static constexpr std::uint32_t none = UINT32_MAX;

    // Forgets everything and makes room for count keys.
    void reset(std::size_t count);
    // Keys are unique; 0 is never a key.
    void insert(std::uint64_t key, std::uint32_t position);
    std::uint32_t find(std::uint64_t key) const;

private:
    std::size_t home(std::uint64_t key) const;

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> positions_;
    std::size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace motolane
