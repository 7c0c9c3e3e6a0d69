/*
 * Restores the order by lower z, then derives from it a running maximum of upper z and the longest
 * extent. Queries and sweeps rely on all three, so sort() must run after the entries change and
 * before anything is looked up.
 */
#include "engine/physics/SortedEntries.h"

#include <algorithm>
#include <limits>

namespace motolane {

void SortedEntries::sort() {
    insertionSortOrFallBack();
    refreshReach();
}

void SortedEntries::insertionSortOrFallBack() {
    const std::size_t count = entries_.size();
    // Beyond a few moves per entry the data is no longer nearly sorted, and
    // a full sort keeps the step at O(n log n).
    const std::size_t budget = 4 * count + 64;
    std::size_t moves = 0;
    BroadPhaseEntry* e = entries_.data();
    for (std::size_t i = 1; i < count; ++i) {
        const BroadPhaseEntry moving = e[i];
        std::size_t j = i;
        while (j > 0 && e[j - 1].minZ > moving.minZ) {
            e[j] = e[j - 1];
            --j;
            if (++moves > budget) {
                // Puts the entry in hand back into its gap before the full sort; otherwise its
                // neighbour would be there twice and it would be lost.
                e[j] = moving;
                std::sort(entries_.begin(), entries_.end(),
                          [](const BroadPhaseEntry& a, const BroadPhaseEntry& b) { return a.minZ < b.minZ; });
                return;
            }
        }
        e[j] = moving;
    }
}

void SortedEntries::refreshReach() {
    reach_.resize(entries_.size());
    float reach = -std::numeric_limits<float>::infinity();
    float longest = 0.0f;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BroadPhaseEntry& e = entries_[i];
        reach = std::max(reach, e.maxZ);
        reach_[i] = reach;
        // Empty boxes (+inf to -inf) have no length.
        if (e.minZ <= e.maxZ) longest = std::max(longest, e.maxZ - e.minZ);
    }
    longest_ = longest;
}

std::pair<std::size_t, std::size_t> SortedEntries::window(float zLow, float zHigh, float slack) const {
    // Upper z is not in order, but its running maximum never falls, so it can be searched. Extents
    // [0, 10], [2, 3], [12, 14] give a reach of 10, 10, 14, so zLow 11 without slack starts at
    // index 2.
    const auto first = std::lower_bound(reach_.begin(), reach_.end(), zLow - slack);
    const auto last = std::upper_bound(entries_.begin(), entries_.end(), zHigh + slack,
                                       [](float z, const BroadPhaseEntry& e) { return z < e.minZ; });
    return {static_cast<std::size_t>(first - reach_.begin()), static_cast<std::size_t>(last - entries_.begin())};
}

}  // namespace motolane
