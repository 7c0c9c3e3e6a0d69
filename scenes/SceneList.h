#pragma once

namespace motolane {

class SceneManager;

// The build list of the game: 0 the splash, 1 "mainmenu", 2 the race.
class SceneList {
public:
    static constexpr int splash = 0;
    static constexpr int mainmenu = 1;
    static constexpr int race = 2;

    // With soundsInBackground, the game's sounds are made on a worker thread
    // from now on (a window's game); otherwise each when first played.
    static void addTo(SceneManager& scenes, bool soundsInBackground = false);
};

}  // namespace motolane
