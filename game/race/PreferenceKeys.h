#pragma once

#include <string>
#include <string_view>

namespace motolane {

// Every key the game keeps in the preference store. Keys are case-sensitive
// and their spelling is part of the saved data, odd as some of it is.
namespace PreferenceKeys {
inline constexpr std::string_view mode = "mode";
inline constexpr std::string_view envCity = "ENV_CITY";
inline constexpr std::string_view carno = "carno";
inline constexpr std::string_view hint = "hint";
inline constexpr std::string_view smash = "smash";
inline constexpr std::string_view finalscore = "finalscore";
inline constexpr std::string_view lastscore = "lastscore";
inline constexpr std::string_view oneway = "oneway";
inline constexpr std::string_view twoway = "twoway";
inline constexpr std::string_view timetrial = "timetrial";
inline constexpr std::string_view freemode = "freemode";
inline constexpr std::string_view sound = "sound";
inline constexpr std::string_view music = "music";
inline constexpr std::string_view magnetCount = "MagnetCount";

// "loc1" to "loc4": unlocked locations.
inline std::string location(int k) { return "loc" + std::to_string(k); }
// "Car2" to "Car14": unlocked bikes.
inline std::string bike(int k) { return "Car" + std::to_string(k); }

// The location values of "mode".
inline constexpr std::string_view grass = "grass";
inline constexpr std::string_view desert = "desert";
inline constexpr std::string_view snow = "snow";
inline constexpr std::string_view autum = "autum";
inline constexpr std::string_view water = "water";
inline constexpr std::string_view on = "on";
inline constexpr std::string_view off = "off";
}  // namespace PreferenceKeys

}  // namespace motolane
