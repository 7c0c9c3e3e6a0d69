#pragma once

#include <string>
#include <string_view>

namespace motolane {

struct RaceRecord;

// The command line's words for modes and locations, and the menu buttons and
// flags they stand for, in one place for the command line, the daily ride and
// the records.
class RideWords {
public:
    // "oneway" -> "single", ..., "police" -> "policemode"; empty for other words.
    static std::string modeButton(std::string_view mode);
    // "city" -> "grass", ..., "rain" -> "water"; empty for other words.
    static std::string locationButton(std::string_view location);
    // The mode the race flags and the ride's "carno" say (9 is the police bike).
    static std::string modeOf(const RaceRecord& race, int carno);
    // The location a stored "mode" preference says ("grass" -> "city"); "city" for any other text.
    static std::string locationOf(std::string_view modePreference);
    // The caption of a mode or location word ("twoway" -> "TWO WAY").
    static std::string caption(std::string_view word);
};

}  // namespace motolane
