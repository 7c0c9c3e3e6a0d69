#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/BroadPhaseEntry.h"
#include "engine/physics/SortedEntries.h"

namespace motolane {

// The broad phase: sort and sweep along z. Entries are kept in three sorted
// lists. Two colliders without a body never pair, so the props, coins and
// walls that make up most of a road are never swept against each other, only
// against the list of colliders with a body. Those without a body are split
// again by length: the short ones (coins, signs) are found for each moving
// entry within a window no longer than the longest of them, so the sweep
// steps only along what moves; the few long ones (walls, road-block triggers)
// are swept against what moves in one merged pass.
class SweepAndPrune {
public:
    enum ListIndex : std::size_t { WithBody, ShortWithoutBody, LongWithoutBody, ListCount };
    // Entries without a body longer than this along z go to the long list.
    static constexpr float shortLimit = 16.0f;

    std::array<SortedEntries, ListCount>& lists() { return lists_; }
    const std::array<SortedEntries, ListCount>& lists() const { return lists_; }
    static ListIndex listFor(const BroadPhaseEntry& entry) {
        if (entry.bodyKey != 0) return WithBody;
        // An empty box (+inf to -inf) counts as short: it meets nothing anyway.
        return entry.maxZ - entry.minZ > shortLimit ? LongWithoutBody : ShortWithoutBody;
    }

    // Files an entry in the list it belongs to.
    void add(const BroadPhaseEntry& entry) { lists_[listFor(entry)].entries().push_back(entry); }

    // Calls visit(entryA, entryB) for every pair whose bounds overlap and
    // whose body keys differ. Loose entries (short ones without a body) are
    // met through exact(entry), their exact record; scratch is room for the
    // pairs of one moving entry.
    template <class Exact, class Visit>
    void forEachOverlappingPair(Exact&& exact, std::vector<BroadPhaseEntry>& scratch, Visit&& visit) const;

    // Whether a ray meets the entry's bounds widened by slack within maxDistance.
    static bool rayMeetsWidened(const BroadPhaseEntry& entry, Vec3 origin, Vec3 unitDirection, float maxDistance,
                                float slack);

private:
    template <class Visit>
    static void sweepWithin(const std::vector<BroadPhaseEntry>& list, Visit& visit);
    template <class Visit>
    static void sweepAcross(const std::vector<BroadPhaseEntry>& a, const std::vector<BroadPhaseEntry>& b, Visit& visit);
    template <class Exact, class Visit>
    static void sweepShortOnes(const std::vector<BroadPhaseEntry>& moving, const SortedEntries& shortOnes, Exact& exact,
                               std::vector<BroadPhaseEntry>& met, Visit& visit);

    std::array<SortedEntries, ListCount> lists_;
};

template <class Exact, class Visit>
void SweepAndPrune::forEachOverlappingPair(Exact&& exact, std::vector<BroadPhaseEntry>& scratch, Visit&& visit) const {
    const std::vector<BroadPhaseEntry>& withBody = lists_[WithBody].entries();
    sweepWithin(withBody, visit);
    sweepShortOnes(withBody, lists_[ShortWithoutBody], exact, scratch, visit);
    sweepAcross(withBody, lists_[LongWithoutBody].entries(), visit);
}

// The loops read the lists through local pointers and counts: visit() writes
// elsewhere, but the compiler cannot tell, and would reload them every turn.
template <class Visit>
void SweepAndPrune::sweepWithin(const std::vector<BroadPhaseEntry>& list, Visit& visit) {
    const std::size_t count = list.size();
    const BroadPhaseEntry* e = list.data();
    for (std::size_t i = 0; i < count; ++i) {
        const BroadPhaseEntry a = e[i];
        for (std::size_t j = i + 1; j < count && e[j].minZ <= a.maxZ; ++j) {
            if (a.bodyKey != e[j].bodyKey && a.overlapsAcross(e[j])) visit(a, e[j]);
        }
    }
}

// Walks both lists in order of lower z at once; whichever entry starts first
// looks ahead in the other list for the entries that start before it ends.
template <class Visit>
void SweepAndPrune::sweepAcross(const std::vector<BroadPhaseEntry>& listA, const std::vector<BroadPhaseEntry>& listB,
                                Visit& visit) {
    const BroadPhaseEntry* a = listA.data();
    const BroadPhaseEntry* b = listB.data();
    const std::size_t countA = listA.size();
    const std::size_t countB = listB.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < countA && j < countB) {
        if (a[i].minZ <= b[j].minZ) {
            const BroadPhaseEntry first = a[i++];
            for (std::size_t k = j; k < countB && b[k].minZ <= first.maxZ; ++k) {
                if (first.overlapsAcross(b[k])) visit(first, b[k]);
            }
        } else {
            const BroadPhaseEntry first = b[j++];
            for (std::size_t k = i; k < countA && a[k].minZ <= first.maxZ; ++k) {
                if (first.overlapsAcross(a[k])) visit(a[k], first);
            }
        }
    }
}

// A short entry that meets a moving one starts at most `longest` before it,
// so each moving entry looks at a window that only ever slides forward. Its
// pairs go out in order of the exact lower z, as a list of exact bounds
// would give them; loose entries are filed lower, so they are put in place.
template <class Exact, class Visit>
void SweepAndPrune::sweepShortOnes(const std::vector<BroadPhaseEntry>& moving, const SortedEntries& shortOnes,
                                   Exact& exact, std::vector<BroadPhaseEntry>& met, Visit& visit) {
    const BroadPhaseEntry* b = shortOnes.entries().data();
    const std::size_t count = shortOnes.size();
    const float longest = shortOnes.longest();
    const BroadPhaseEntry* end = moving.data() + moving.size();
    std::size_t low = 0;
    for (const BroadPhaseEntry* m = moving.data(); m != end; ++m) {
        const BroadPhaseEntry a = *m;
        while (low < count && b[low].minZ < a.minZ - longest) ++low;
        met.clear();
        bool looseMet = false;
        for (std::size_t k = low; k < count && b[k].minZ <= a.maxZ; ++k) {
            if (b[k].maxZ < a.minZ || !a.overlapsAcross(b[k])) continue;
            if (!b[k].loose) {
                met.push_back(b[k]);
                continue;
            }
            const BroadPhaseEntry& e = exact(b[k]);
            if (e.minZ <= a.maxZ && e.maxZ >= a.minZ && a.overlapsAcross(e)) {
                met.push_back(e);
                looseMet = true;
            }
        }
        if (looseMet) {
            // Stable: entries of equal lower z keep the list's order.
            for (std::size_t i = 1; i < met.size(); ++i) {
                const BroadPhaseEntry moved = met[i];
                std::size_t j = i;
                for (; j > 0 && met[j - 1].minZ > moved.minZ; --j) met[j] = met[j - 1];
                met[j] = moved;
            }
        }
        for (const BroadPhaseEntry& e : met) visit(a, e);
    }
}

}  // namespace motolane
