#pragma once

#include <nlohmann/json.hpp>

namespace motolane {

class Runtime;

// The horn lane changes in a run's summary: the shared horn and side flags and
// the active lane-change driver.
namespace LaneSummary {
nlohmann::json of(Runtime& runtime);
}  // namespace LaneSummary

}  // namespace motolane
