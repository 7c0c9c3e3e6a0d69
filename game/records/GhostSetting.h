#pragma once

#include <string_view>

namespace motolane {

class PreferenceStore;

// The "ghost" preference: "off" hides the ghost; absent or anything else shows it.
class GhostSetting {
public:
    static constexpr std::string_view key = "ghost";
    static bool shown(PreferenceStore& prefs);
    static void set(PreferenceStore& prefs, bool shown);
};

}  // namespace motolane
