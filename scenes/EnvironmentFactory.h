#pragma once

#include <string>
#include <vector>

namespace motolane {

class GameObject;
class Runtime;

// The five environments of the race, each an inactive root with its ground
// and roadside scenery: city, desert, snow, autumn and rain, in that order.
namespace EnvironmentFactory {
std::vector<GameObject*> build(Runtime& runtime);
}  // namespace EnvironmentFactory

}  // namespace motolane
