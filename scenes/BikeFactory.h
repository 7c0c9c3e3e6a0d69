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
class BikeFactory {
public:
    static constexpr int count = 9;
    static constexpr int sparkCount = 14;
    // The bikes in `playercar` order, each with the parts its controls act on.
    static std::vector<RiderParts> build(Runtime& runtime, const SoundBank& sounds);
    // Bike `index` as the garage shows it: the same body and wheels, nothing that rides.
    static GameObject& showroomModel(Runtime& runtime, GameObject& parent, int index);
    // A see-through bike of the given look, pale as a ghost, with nothing but its meshes.
    static GameObject& ghostModel(Runtime& runtime, GameObject& parent, int index);
    // The bike's lane-change driver, tagged "hornLR", in front of its box.
    static GameObject& hornDriver(GameObject& bike);

private:
    static RiderParts bike(Runtime& runtime, const SoundBank& sounds, int index);
    static void lamps(GameObject& bike, GameObject& chassis, int index, RiderParts& parts);
    static void sounds(GameObject& bike, const SoundBank& sounds, RiderParts& parts);
    // What only the ear gets: the engine's climbing voice, and the police bike's siren.
    static void voices(GameObject& bike, const SoundBank& sounds, int index, RiderParts& parts);
    // The crash's fall and its sparks: renderers of the bike itself, so a
    // crash adds no objects to the scene.
    static void crashSparks(GameObject& bike);
};

}  // namespace motolane
