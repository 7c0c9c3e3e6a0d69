#pragma once

#include <vector>

namespace motolane {

class GameObject;
class Runtime;

// The road blocks of the race: asphalt, barriers, wall triggers, roadside
// props with their removal trigger, and the trigger that moves the block two
// behind to the front.
namespace RoadFactory {
std::vector<GameObject*> build(Runtime& runtime);
}  // namespace RoadFactory

}  // namespace motolane
