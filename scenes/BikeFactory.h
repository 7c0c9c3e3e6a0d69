#pragma once

#include <vector>

#include "game/rider/RiderParts.h"

namespace motolane {

class GameObject;
class Runtime;
class SoundBank;

// The nine bikes of the race scene, all inactive: the eight of the garage
// (index 0 to 7) and the police bike (index 8). Each is a "small_truck"
// tagged "Player" with its body, wheels, lamps, sounds and nitrous effect.
namespace BikeFactory {
inline constexpr int count = 9;
inline constexpr int sparkCount = 14;
// The bikes in `playercar` order, each with the parts its controls act on.
std::vector<RiderParts> build(Runtime& runtime, const SoundBank& sounds);
// Bike `index` as the garage shows it: the same body and wheels, nothing that rides.
GameObject& showroomModel(Runtime& runtime, GameObject& parent, int index);
// A see-through bike of the given look, pale as a ghost, with nothing but its meshes.
GameObject& ghostModel(Runtime& runtime, GameObject& parent, int index);
// The bike's lane-change driver, tagged "hornLR", in front of its box.
GameObject& hornDriver(GameObject& bike);
}  // namespace BikeFactory

}  // namespace motolane
