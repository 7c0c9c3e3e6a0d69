#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/replay/Replay.h"
#include "game/records/DailyDate.h"
#include "tests/support/ScratchDirectory.h"

namespace test_support {

// A daily ride ridden for real by `motolane sim` with its own recorder, and
// the score its result panel showed (the score now, if it has not ended).
struct RecordedRide {
    std::string bytes;
    std::int64_t score = 0;
    // The ride reached its result panel (a crash, or the time ran out).
    bool ended = false;
};

// Rides `day`'s daily ride (sim --daily --date) with the script's inputs for
// `seconds` and records it.
RecordedRide recordDailyRide(const ScratchDirectory& scratch, motolane::DailyDate day, const std::string& script,
                             double seconds, const std::string& moreFlags = "");

// The replay read, changed by `edit` and written again with a valid checksum,
// as a client that meant to cheat would do.
std::string editedReplay(const std::string& bytes, const std::function<void(motolane::Replay&)>& edit);

// The replay with one more free label: as many distinct replays of one ride
// as a load test needs.
std::string numberedReplay(const std::string& bytes, int number);

}  // namespace test_support
