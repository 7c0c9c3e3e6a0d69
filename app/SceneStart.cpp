/*
 * Prepares the state a first scene will read and returns that scene's index; loading it is left to
 * the caller. Seeding runs before the ride is chosen, so where both write the same preference the
 * ride's value stays.
 */
#include "app/SceneStart.h"

#include <charconv>
#include <string>

#include "app/RideSetup.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/SceneList.h"

namespace motolane {

void SceneStart::seedPrefs(const RunOptions& options, PreferenceStore& prefs) {
    for (const auto& [key, value] : options.prefs) {
        int number = 0;
        const char* end = value.data() + value.size();
        const auto [ptr, ec] = std::from_chars(value.data(), end, number);
        // Only text consumed whole is stored as an integer: "12" becomes 12, while "12a", "1.5",
        // an empty text or a number too large for int stays a string.
        if (!value.empty() && ec == std::errc() && ptr == end) {
            prefs.setInt(key, number);
        } else {
            prefs.setString(key, value);
        }
    }
}

int SceneStart::apply(const RunOptions& options, PreferenceStore& prefs, GameState& state, const char* defaultScene) {
    seedPrefs(options, prefs);
    const std::string scene = options.scene.value_or(defaultScene);
    if (scene == "splash") return SceneList::splash;
    if (scene == "mainmenu") return SceneList::mainmenu;
    // Any name other than the two above ends up here and starts a ride.
    RideSetup::apply(options, prefs, state);
    return SceneList::race;
}

}  // namespace motolane
