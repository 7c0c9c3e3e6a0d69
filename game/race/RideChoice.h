#pragma once

#include <string_view>

namespace motolane {

// Where the menu's traffic slider starts, and so the density of a ride
// started straight away by `play` unless it says otherwise.
inline constexpr float menuDensityStart = 50.0f;

class PreferenceStore;
struct RaceRecord;

// What the main menu's buttons write before a race: the menu's start-up
// values, a mode button's flags, a location button's "mode". The menu and the
// command line both go through here, so a ride started either way is the same.
namespace RideChoice {
// The preferences and flags every start of the main menu sets; the sound
// and music switches only when they have never been set.
void menuStart(PreferenceStore& prefs, RaceRecord& race);
// A mode button: "single", "twoway", "timetrail", "timetrailok",
// "timetrail100" or "policemode". Returns false for any other name.
bool modeButton(std::string_view name, PreferenceStore& prefs, RaceRecord& race);
// A location button: "grass", "desert", "snow", "autum" or "water".
bool locationButton(std::string_view name, PreferenceStore& prefs);
}  // namespace RideChoice

}  // namespace motolane
