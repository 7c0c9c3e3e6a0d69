#pragma once

#include <nlohmann/json.hpp>

namespace motolane {

class Runtime;

// The front end's part of a run's summary: the shared flags, the panels the
// active scene shows, and the menu's garage and texts.
namespace MenuSummary {
nlohmann::json flags(Runtime& runtime);
// Indexes of the shown entries of the scene controller's `menues`.
nlohmann::json panels(Runtime& runtime);
// The menu's garage and texts; null outside the menu scene.
nlohmann::json menu(Runtime& runtime);
// What the menu's choice started in the race: the environment shown and
// the index of the bike ridden; null outside the race.
nlohmann::json ride(Runtime& runtime);
}  // namespace MenuSummary

}  // namespace motolane
