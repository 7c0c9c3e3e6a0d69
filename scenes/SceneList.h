#pragma once

#include "game/state/SceneNames.h"

namespace motolane {

class SceneManager;

// The build list of the game: 0 the splash, 1 "mainmenu", 2 the race.
namespace SceneList {
inline constexpr int splash = SceneNumber::splash;
inline constexpr int mainmenu = SceneNumber::mainmenu;
inline constexpr int race = SceneNumber::race;

// With soundsInBackground, the game's sounds are made on a worker thread
// from now on (a window's game); otherwise each when first played.
void addTo(SceneManager& scenes, bool soundsInBackground = false);
}  // namespace SceneList

}  // namespace motolane
