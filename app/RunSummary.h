#pragma once

#include <nlohmann/json.hpp>

namespace motolane {

class LateralSteps;
class Runtime;

// The state of a run as one JSON object, for headless runs and their tests.
class RunSummary {
public:
    // With steps, the traffic's largest sideways step between two frames so far.
    static nlohmann::json of(Runtime& runtime, const LateralSteps* steps = nullptr);
};

}  // namespace motolane
