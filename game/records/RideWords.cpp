/*
 * Translates between the words the records use, the names of the menu's buttons and the captions
 * shown on screen. Two tables hold the three forms side by side, and the lookups search them in
 * order. Going from race state to a mode word uses the race's flags instead.
 */
#include "game/records/RideWords.h"

#include <array>

#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

struct Word {
    std::string_view word;
    std::string_view button;
    std::string_view caption;
};

// Words and buttons don't match by spelling: "timetrial" goes with timetrail100, while timetrail
// is "freeride".
constexpr std::array<Word, 5> kModes{{
    {"oneway", ButtonName::single, "ONE WAY"},
    {"twoway", ButtonName::twoway, "TWO WAY"},
    {"timetrial", ButtonName::timetrail100, "TIME TRIAL"},
    {"freeride", ButtonName::timetrail, "FREE RIDE"},
    {"police", ButtonName::policemode, "POLICE"},
}};
constexpr std::array<Word, 5> kLocations{{
    {"city", "grass", "CITY"},
    {"desert", "desert", "DESERT"},
    {"snow", "snow", "SNOW"},
    {"autumn", "autum", "AUTUMN"},
    {"rain", "water", "RAIN"},
}};

// Gives an empty string for a word that is not in the table.
template <std::size_t N>
std::string buttonOf(const std::array<Word, N>& words, std::string_view word) {
    for (const Word& w : words) {
        if (w.word == word) return std::string(w.button);
    }
    return {};
}

}  // namespace

std::string RideWords::modeButton(std::string_view mode) { return buttonOf(kModes, mode); }

std::string RideWords::locationButton(std::string_view location) { return buttonOf(kLocations, location); }

// The first match wins, so the order matters: with both twoway and timetrail100 set, the ride is a
// "timetrial".
std::string RideWords::modeOf(const RaceRecord& race, int carno) {
    if (race.policemode || carno == 9) return "police";
    if (race.timetrail100) return "timetrial";
    if (race.timetrail) return "freeride";
    if (race.twoway) return "twoway";
    return "oneway";
}

// Matches the button's name, so "water" gives "rain"; an unset or unknown preference falls back to
// "city".
std::string RideWords::locationOf(std::string_view modePreference) {
    for (const Word& w : kLocations) {
        if (w.button == modePreference) return std::string(w.word);
    }
    return "city";
}

std::string RideWords::caption(std::string_view word) {
    for (const auto* list : {&kModes, &kLocations}) {
        for (const Word& w : *list) {
            if (w.word == word) return std::string(w.caption);
        }
    }
    // An unknown word is shown as it stands.
    return std::string(word);
}

}  // namespace motolane
