#pragma once

#include <nlohmann/json.hpp>

namespace motolane {

class Runtime;

// The ads of a run as JSON: the setting, the manager, what is on the house ad
// screen, counts of requests, shows and rewards, and the last ad events.
class AdsSummary {
public:
    static nlohmann::json of(Runtime& runtime);
};

}  // namespace motolane
