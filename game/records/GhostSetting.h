#pragma once

#include <string_view>

namespace motolane {

class PreferenceStore;

// The "ghost" preference: "off" hides the ghost; absent or anything else shows it.
namespace GhostSetting {
inline constexpr std::string_view key = "ghost";
bool shown(PreferenceStore& prefs);
void set(PreferenceStore& prefs, bool shown);
}  // namespace GhostSetting

}  // namespace motolane
