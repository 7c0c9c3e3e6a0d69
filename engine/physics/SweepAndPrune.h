#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/BroadPhaseEntry.h"
#include "engine/physics/SortedEntries.h"

namespace motolane {

// The broad phase: sort and sweep along z. Colliders with a body and those
// without are kept in two sorted lists, since two colliders without a body
// never pair: the props, coins and walls that make up most of a road are
// never swept against each other, only against what moves.
class SweepAndPrune {
public:
    SortedEntries& withBody() { return withBody_; }
    SortedEntries& withoutBody() { return withoutBody_; }
    const SortedEntries& withBody() const { return withBody_; }
    const SortedEntries& withoutBody() const { return withoutBody_; }

    // Files an entry in the list its body key calls for.
    void add(const BroadPhaseEntry& entry);
    void sort();

    // Calls visit(entryA, entryB) for every pair whose bounds overlap and
    // whose body keys differ.
    template <class Visit>
    void forEachOverlappingPair(Visit&& visit) const;

    // Whether a ray meets the entry's bounds widened by slack within maxDistance.
    static bool rayMeetsWidened(const BroadPhaseEntry& entry, Vec3 origin, Vec3 unitDirection, float maxDistance,
                                float slack);

private:
    template <class Visit>
    static void sweepWithin(const std::vector<BroadPhaseEntry>& list, Visit& visit);
    template <class Visit>
    static void sweepAcross(const std::vector<BroadPhaseEntry>& a, const std::vector<BroadPhaseEntry>& b, Visit& visit);

    SortedEntries withBody_;
    SortedEntries withoutBody_;
};

template <class Visit>
void SweepAndPrune::forEachOverlappingPair(Visit&& visit) const {
    sweepWithin(withBody_.entries(), visit);
    sweepAcross(withBody_.entries(), withoutBody_.entries(), visit);
}

template <class Visit>
void SweepAndPrune::sweepWithin(const std::vector<BroadPhaseEntry>& list, Visit& visit) {
    const std::size_t count = list.size();
    const BroadPhaseEntry* e = list.data();
    for (std::size_t i = 0; i < count; ++i) {
        const BroadPhaseEntry& a = e[i];
        for (std::size_t j = i + 1; j < count && e[j].minZ <= a.maxZ; ++j) {
            if (a.bodyKey != e[j].bodyKey && a.overlapsAcross(e[j])) visit(a, e[j]);
        }
    }
}

// Walks both lists in order of lower z at once; whichever entry starts first
// looks ahead in the other list for the entries that start before it ends.
template <class Visit>
void SweepAndPrune::sweepAcross(const std::vector<BroadPhaseEntry>& a, const std::vector<BroadPhaseEntry>& b,
                                Visit& visit) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].minZ <= b[j].minZ) {
            const BroadPhaseEntry& first = a[i++];
            for (std::size_t k = j; k < b.size() && b[k].minZ <= first.maxZ; ++k) {
                if (first.overlapsAcross(b[k])) visit(first, b[k]);
            }
        } else {
            const BroadPhaseEntry& first = b[j++];
            for (std::size_t k = i; k < a.size() && a[k].minZ <= first.maxZ; ++k) {
                if (first.overlapsAcross(a[k])) visit(a[k], first);
            }
        }
    }
}

}  // namespace motolane
