/*
 * Stores the switch as the shared on and off words; reading compares with off alone, so an unknown
 * value counts as shown.
 */
#include "game/records/GhostSetting.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/race/PreferenceKeys.h"

namespace motolane {

bool GhostSetting::shown(PreferenceStore& prefs) { return prefs.getString(key) != PreferenceKeys::off; }

void GhostSetting::set(PreferenceStore& prefs, bool shown) {
    prefs.setString(key, shown ? PreferenceKeys::on : PreferenceKeys::off);
}

}  // namespace motolane
