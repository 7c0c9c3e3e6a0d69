#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/replay/Replay.h"

namespace test_support {

// A ride of `sim` (in process, progress in memory) with the script's inputs,
// its own recorder's replay and the summary the ride printed.
struct RecordedSim {
    motolane::Replay replay;
    nlohmann::json summary;
};

RecordedSim recordSim(double seconds, std::uint64_t seed, const std::string& script);

}  // namespace test_support
