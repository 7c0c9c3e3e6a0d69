#pragma once

#include <vector>

namespace motolane {

class GameObject;
class Runtime;

// The road blocks of the race: asphalt, barriers, wall triggers, roadside
// props with their removal trigger, and the trigger that moves the block two
// behind to the front.
class RoadFactory {
public:
    static std::vector<GameObject*> build(Runtime& runtime);

private:
    static GameObject& block(Runtime& runtime, int index);
    static void walls(Runtime& runtime, GameObject& block);
    static void props(Runtime& runtime, GameObject& block);
};

}  // namespace motolane
