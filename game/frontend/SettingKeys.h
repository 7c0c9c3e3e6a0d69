#pragma once

#include <string_view>

namespace motolane {

// The preference keys of the player's settings beyond sound, music and ads.
// Each is new: none of them changes what an older key means.
namespace SettingKeys {
// "tilt" or "touch"; absent until the player chooses, when the platform's
// default holds (tilt where a motion sensor answers, touch otherwise).
inline constexpr std::string_view steering = "steering";
inline constexpr std::string_view tilt = "tilt";
inline constexpr std::string_view touch = "touch";
// 0 to 100; 50 (and absent) is the response the game has always had.
inline constexpr std::string_view sensitivity = "steersensitivity";
inline constexpr int defaultSensitivity = 50;
// The hold CALIBRATE took as level, in thousandths of g.
inline constexpr std::string_view tiltLevel = "tiltlevel";
// The switches hold "on" or "off".
inline constexpr std::string_view on = "on";
inline constexpr std::string_view off = "off";
// "on" mirrors the thumb controls.
inline constexpr std::string_view leftHanded = "lefthanded";
// "off" turns the pulses off; absent or "on" keeps them.
inline constexpr std::string_view haptics = "haptics";
// "auto" (absent: today's adaptive resolution), "low" or "high".
inline constexpr std::string_view graphics = "graphics";
inline constexpr std::string_view graphicsAuto = "auto";
inline constexpr std::string_view graphicsLow = "low";
inline constexpr std::string_view graphicsHigh = "high";
// The desktop window: "on" for full screen, and the size the player last gave it.
inline constexpr std::string_view fullScreen = "fullscreen";
inline constexpr std::string_view windowWidth = "windowwidth";
inline constexpr std::string_view windowHeight = "windowheight";
}  // namespace SettingKeys

}  // namespace motolane
