#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace motolane {

class GameSession;
class HouseAdScreen;
class LateralSteps;
class Runtime;

// The state of a run as one JSON object, for headless runs and their tests.
namespace RunSummary {
// With steps, the traffic's largest sideways step between two frames so far.
nlohmann::json of(GameSession& session, const LateralSteps* steps = nullptr);
// The same of a runtime whose house ads show on `houseAds`.
nlohmann::json of(Runtime& runtime, const HouseAdScreen& houseAds, const LateralSteps* steps = nullptr);
// The summary as text. A stored string need not be valid UTF-8 (a hand
// edit, a lone surrogate from the page's storage): such bytes show as
// U+FFFD instead of failing the whole summary.
std::string text(const nlohmann::json& summary, int indent = -1);
}  // namespace RunSummary

}  // namespace motolane
