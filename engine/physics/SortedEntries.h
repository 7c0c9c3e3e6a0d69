#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhaseEntry.h"

namespace motolane {

// Broad-phase entries kept sorted by their lower z, the direction of travel.
// Between steps the boxes move little along z compared with their spacing, so
// the order of the last step is nearly right and an insertion sort restores it
// in about linear time; a large reshuffle (a scene build, many copies at once)
// falls back to a full sort.
class SortedEntries {
public:
    std::vector<BroadPhaseEntry>& entries() { return entries_; }
    const std::vector<BroadPhaseEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    const BroadPhaseEntry& operator[](std::size_t i) const { return entries_[i]; }

    // Restores the order after the boxes moved or entries were added.
    void sort();

    // The index range [first, last) of the entries whose z-extent, widened by
    // slack, may meet [zLow, zHigh].
    std::pair<std::size_t, std::size_t> window(float zLow, float zHigh, float slack) const;
    // The largest upper z among the entries up to and including index i.
    float reachUpTo(std::size_t i) const { return reach_[i]; }
    // The longest z-extent among the entries.
    float longest() const { return longest_; }

private:
    void insertionSortOrFallBack();
    void refreshReach();

    std::vector<BroadPhaseEntry> entries_;
    std::vector<float> reach_;
    float longest_ = 0.0f;
};

}  // namespace motolane
