#pragma once

#include "app/RunOptions.h"

namespace motolane {

class GameState;
class PreferenceStore;

// Where a run of the program begins: the seeded preferences first, then the
// scene the options name. A ride in the race scene is chosen as the menu's
// buttons would have chosen it; the splash and the menu start as at launch.
namespace SceneStart {
// The build index of the first scene; defaultScene applies without --scene.
int apply(const RunOptions& options, PreferenceStore& prefs, GameState& state, const char* defaultScene);
void seedPrefs(const RunOptions& options, PreferenceStore& prefs);
}  // namespace SceneStart

}  // namespace motolane
