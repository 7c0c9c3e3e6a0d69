/*
 * Turns menu button names into the settings of the next ride: mode flags go to the RaceRecord,
 * while the bike and the location go to the preference store. Both button functions return whether
 * they knew the name, and an unknown one changes nothing.
 */
#include "game/race/RideChoice.h"

#include <array>

#include "engine/prefs/PreferenceStore.h"
#include "game/race/PreferenceKeys.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// One row per mode button, holding all four flags, so choosing a mode also clears the one chosen
// before it.
struct ModeFlags {
    std::string_view button;
    bool single;
    bool twoway;
    bool timetrail;
    bool timetrail100;
};

// The police button sets the flags of a one-way ride and leaves policemode alone.
constexpr std::array<ModeFlags, 6> modeTable{{
    {ButtonName::single, true, false, false, false},
    {ButtonName::twoway, false, true, false, false},
    {ButtonName::timetrail, false, false, true, false},
    {ButtonName::timetrailok, false, false, true, false},
    {ButtonName::timetrail100, false, false, false, true},
    {ButtonName::policemode, true, false, false, false},
}};

}  // namespace

void RideChoice::menuStart(PreferenceStore& prefs, RaceRecord& race) {
    // On by default, yet a player's "off" survives every visit of the menu.
    if (prefs.getString(PreferenceKeys::music).empty()) prefs.setString(PreferenceKeys::music, PreferenceKeys::on);
    if (prefs.getString(PreferenceKeys::sound).empty()) prefs.setString(PreferenceKeys::sound, PreferenceKeys::on);
    race.backmenum = false;
    // A bike choice does not outlive a return to the menu: carno goes back to 0 each time this
    // runs.
    prefs.setInt(PreferenceKeys::carno, 0);
    race.mainmenu = true;
}

bool RideChoice::modeButton(std::string_view name, PreferenceStore& prefs, RaceRecord& race) {
    for (const ModeFlags& row : modeTable) {
        if (row.button != name) continue;
        race.single = row.single;
        race.twoway = row.twoway;
        race.timetrail = row.timetrail;
        race.timetrail100 = row.timetrail100;
        if (name == ButtonName::policemode) {
            // Police mode brings its own bike and location, overwriting both stored choices.
            prefs.setInt(PreferenceKeys::carno, 9);
            prefs.setString(PreferenceKeys::mode, PreferenceKeys::grass);
        } else {
            // Choosing any other mode drops a police flag left from before.
            race.policemode = false;
        }
        return true;
    }
    return false;
}

bool RideChoice::locationButton(std::string_view name, PreferenceStore& prefs) {
    for (std::string_view location : {PreferenceKeys::grass, PreferenceKeys::desert, PreferenceKeys::snow,
                                      PreferenceKeys::autum, PreferenceKeys::water}) {
        if (location == name) {
            prefs.setString(PreferenceKeys::mode, location);
            return true;
        }
    }
    return false;
}

}  // namespace motolane
