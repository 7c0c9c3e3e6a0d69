#pragma once

#include <vector>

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
    static std::vector<GameObject*> build(Runtime& runtime, const SoundBank& sounds);
    // The bike's lane-change driver, tagged "hornLR", in front of its box.
    static GameObject& hornDriver(GameObject& bike);

private:
    static GameObject& bike(Runtime& runtime, const SoundBank& sounds, int index);
    static void lamps(GameObject& bike, GameObject& chassis, int index);
    static void sounds(GameObject& bike, const SoundBank& sounds);
    // The crash's fall and its sparks: renderers of the bike itself, so a
    // crash adds no objects to the scene.
    static void crashSparks(GameObject& bike);
};

}  // namespace motolane
