#pragma once

namespace motolane {

class Runtime;

// The splash scene shown at launch: the game's title over a dark screen, and
// the behaviour that opens the main menu a few seconds later.
namespace SplashScene {
void build(Runtime& runtime);
}  // namespace SplashScene

}  // namespace motolane
