#pragma once

namespace motolane {

class GameObject;
class GamePlayController;
class Runtime;

// The settings reached from the ride's pause panel: the menu's CONTROLS
// dialog, applied at once to the ride (left-handed moves the thumbs, touch
// steering brings its pad or puts it away, the sensitivity reaches the pad).
// Built as presentation, so a ride's outputs never show it.
namespace RideSettings {
void build(Runtime& runtime, GamePlayController& race);
// Places the ride's controls as the settings now say.
void apply(Runtime& runtime, GamePlayController& race);
}  // namespace RideSettings

}  // namespace motolane
