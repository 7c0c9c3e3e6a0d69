#pragma once

namespace motolane {

class Runtime;

// The splash scene shown at launch: the game's title over a dark screen, and
// the behaviour that opens the main menu a few seconds later.
class SplashScene {
public:
    static void build(Runtime& runtime);
};

}  // namespace motolane
