#pragma once

#include <string_view>

namespace motolane {

class PreferenceStore;

// The preference keys of the ads and what they hold.
struct AdsPreferences {
    // "on" (also when absent) or "off": with "off" no banner and no unasked
    // full-screen ad is shown; rewarded videos, which the player asks for, still are.
    static constexpr std::string_view ads = "ads";
    static constexpr std::string_view on = "on";
    static constexpr std::string_view off = "off";
    // The promotion panel's store addresses; empty by default.
    static constexpr std::string_view promoAddress1 = "promoAddress1";
    static constexpr std::string_view promoAddress2 = "promoAddress2";
    static constexpr std::string_view promoAddress3 = "promoAddress3";
    static constexpr std::string_view promoAddress4 = "promoAddress4";

    // Adds to the currency "lastscore", stopping at the largest int.
    static int addToCurrency(PreferenceStore& prefs, int amount);
};

}  // namespace motolane
