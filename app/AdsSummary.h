#pragma once

#include <nlohmann/json.hpp>

namespace motolane {

class HouseAdScreen;
class Runtime;

// The ads of a run as JSON: the setting, the manager, what is on the house ad
// screen, counts of requests, shows and rewards, and the last ad events.
namespace AdsSummary {
nlohmann::json of(Runtime& runtime, const HouseAdScreen& screen);
}  // namespace AdsSummary

}  // namespace motolane
