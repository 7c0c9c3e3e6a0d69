#pragma once

namespace motolane {

class SceneManager;

// The build list of the game: 0 the splash, 1 "mainmenu", 2 the race.
class SceneList {
public:
    static constexpr int splash = 0;
    static constexpr int mainmenu = 1;
    static constexpr int race = 2;

    static void addTo(SceneManager& scenes);
};

}  // namespace motolane
