#pragma once

#include <nlohmann/json.hpp>

namespace motolane {

class Runtime;

// The state of a run as one JSON object, for headless runs and their tests.
class RunSummary {
public:
    static nlohmann::json of(Runtime& runtime);
};

}  // namespace motolane
