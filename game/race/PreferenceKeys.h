#pragma once

#include <string>
#include <string_view>

namespace motolane {

// Every key the game keeps in the preference store. Keys are case-sensitive
// and their spelling is part of the saved data, odd as some of it is.
struct PreferenceKeys {
    static constexpr std::string_view mode = "mode";
    static constexpr std::string_view envCity = "ENV_CITY";
    static constexpr std::string_view carno = "carno";
    static constexpr std::string_view hint = "hint";
    static constexpr std::string_view smash = "smash";
    static constexpr std::string_view finalscore = "finalscore";
    static constexpr std::string_view lastscore = "lastscore";
    static constexpr std::string_view oneway = "oneway";
    static constexpr std::string_view twoway = "twoway";
    static constexpr std::string_view timetrial = "timetrial";
    static constexpr std::string_view freemode = "freemode";
    static constexpr std::string_view sound = "sound";
    static constexpr std::string_view music = "music";
    static constexpr std::string_view magnetCount = "MagnetCount";

    // "loc1" to "loc4": unlocked locations.
    static std::string location(int k) { return "loc" + std::to_string(k); }
    // "Car2" to "Car14": unlocked bikes.
    static std::string bike(int k) { return "Car" + std::to_string(k); }

    // The location values of "mode".
    static constexpr std::string_view grass = "grass";
    static constexpr std::string_view desert = "desert";
    static constexpr std::string_view snow = "snow";
    static constexpr std::string_view autum = "autum";
    static constexpr std::string_view water = "water";
    static constexpr std::string_view on = "on";
    static constexpr std::string_view off = "off";
};

}  // namespace motolane
