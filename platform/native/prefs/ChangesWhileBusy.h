#pragma once

#include <cstddef>
#include <vector>

#include "engine/prefs/PreferenceWrite.h"

namespace motolane {

// The changes a player made while their file was locked even against reads
// and the game played in memory, in order, to be made again in the file once
// it opens. A set of a key that memory did not hold yet only filled in a
// default (the menu's sound "on", the garage's bike 0): it is made again only
// where the file holds nothing for the key, so it never overwrites the
// player's own value that memory could not see.
class ChangesWhileBusy {
public:
    struct Change {
        PreferenceWrite write;
        bool fillsDefault = false;
    };

    // A set makes the earlier sets of its key moot; adds and purchases stay.
    void add(PreferenceWrite write, bool fillsDefault);
    std::size_t size() const { return changes_.size(); }
    std::vector<Change> take();

private:
    std::vector<Change> changes_;
};

}  // namespace motolane
