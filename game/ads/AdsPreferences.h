#pragma once

#include <string_view>

namespace motolane {

class PreferenceStore;

// The preference keys of the ads and what they hold.
namespace AdsPreferences {
// "on" (also when absent) or "off": with "off" no banner and no unasked
// full-screen ad is shown; rewarded videos, which the player asks for, still are.
inline constexpr std::string_view ads = "ads";
inline constexpr std::string_view on = "on";
inline constexpr std::string_view off = "off";
// The promotion panel's store addresses; empty by default.
inline constexpr std::string_view promoAddress1 = "promoAddress1";
inline constexpr std::string_view promoAddress2 = "promoAddress2";
inline constexpr std::string_view promoAddress3 = "promoAddress3";
inline constexpr std::string_view promoAddress4 = "promoAddress4";

// Adds to the currency "lastscore", stopping at the largest int.
int addToCurrency(PreferenceStore& prefs, int amount);
}  // namespace AdsPreferences

}  // namespace motolane
