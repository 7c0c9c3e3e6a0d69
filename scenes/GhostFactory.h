#pragma once

namespace motolane {

class GhostRider;
class Runtime;

// The ghost of the best kept ride of this ride's mode and location (the day's
// best in a daily ride): a see-through bike and a line of the HUD, made only
// when the ghost setting is on and such a ride with a replay exists. Everything
// it makes only dresses the picture, so the ride's ids and summary stay as
// they are without it.
namespace GhostFactory {
// The ghost, or none when this ride has none.
GhostRider* build(Runtime& runtime, int bikeLook);
}  // namespace GhostFactory

}  // namespace motolane
