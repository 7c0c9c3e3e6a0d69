/*
 * Buffers writes in call order, dropping a queued set when a newer set of its key arrives, until
 * take() hands them over.
 */
#include "platform/native/prefs/ChangesWhileBusy.h"

#include <algorithm>
#include <utility>

namespace motolane {

namespace {

bool isSet(const PreferenceWrite& write) {
    return write.kind == PreferenceWrite::Kind::SetInt || write.kind == PreferenceWrite::Kind::SetString;
}

}  // namespace

void ChangesWhileBusy::add(PreferenceWrite write, bool fillsDefault) {
    if (isSet(write)) {
        std::erase_if(changes_, [&write](const Change& earlier) {
            return isSet(earlier.write) && earlier.write.key == write.key;
        });
    }
    changes_.push_back({std::move(write), fillsDefault});
}

// The list is already empty when the caller starts replaying, so a second take() repeats nothing.
std::vector<ChangesWhileBusy::Change> ChangesWhileBusy::take() { return std::exchange(changes_, {}); }

}  // namespace motolane
