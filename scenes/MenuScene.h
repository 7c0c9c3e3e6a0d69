#pragma once

#include <memory>

namespace motolane {

class GameObject;
class WidgetFactory;
class Runtime;
class SoundBank;
class mainmenu;

// The "mainmenu" scene, built in code: the menu controller with its music and
// click, the garage's stage, and every panel of the menu's canvas.
namespace MenuScene {
void build(Runtime& runtime, const SoundBank& sounds);
}  // namespace MenuScene

}  // namespace motolane
