#pragma once

#include <string>
#include <string_view>

namespace motolane {

struct RaceRecord;

// The command line's words for modes and locations, and the menu buttons and
// flags they stand for, in one place for the command line, the daily ride and
// the records.
namespace RideWords {
// "oneway" -> "single", ..., "police" -> "policemode"; empty for other words.
std::string modeButton(std::string_view mode);
// "city" -> "grass", ..., "rain" -> "water"; empty for other words.
std::string locationButton(std::string_view location);
// The mode the race flags and the ride's "carno" say (9 is the police bike).
std::string modeOf(const RaceRecord& race, int carno);
// The location a stored "mode" preference says ("grass" -> "city"); "city" for any other text.
std::string locationOf(std::string_view modePreference);
// The caption of a mode or location word ("twoway" -> "TWO WAY").
std::string caption(std::string_view word);
}  // namespace RideWords

}  // namespace motolane
