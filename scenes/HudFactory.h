#pragma once

#include <vector>

#include "engine/graphics/Colour.h"
#include "game/race/PowerTimers.h"

namespace motolane {

class BIKECamera;
class Button;
class GameObject;
class GamePlayController;
class HudLayout;
class Runtime;
class Text;
class UiFactory;
struct RiderParts;

// The race scene's screen: the riding HUD, the two control layouts, the nine
// panels the race controller switches, and the in-race buttons.
namespace HudFactory {
// Fills the controller's panels, layouts, HUD texts and throttle; `layout`
// is the control layout the ride will show, whose throttle sets the limits.
// `rider` holds the parts of the bike the ride shows, which the throttle,
// brake and horn of both layouts act on (none when no bike shows).
// `places` says where each piece goes.
void build(Runtime& runtime, GamePlayController& race, BIKECamera& views, int layout, const RiderParts& rider,
           const HudLayout& places);

// The touch steering pad under the thumb away from GAS, in the riding HUD;
// built only for rides steered by touch.
void steeringPad(Runtime& runtime, GamePlayController& race, const HudLayout& places, float gain);
}  // namespace HudFactory

}  // namespace motolane
