#pragma once

#include <string>
#include <vector>

namespace motolane {

class GameObject;
class Runtime;

// The five environments of the race, each an inactive root with its ground
// and roadside scenery: city, desert, snow, autumn and rain, in that order.
class EnvironmentFactory {
public:
    static std::vector<GameObject*> build(Runtime& runtime);

private:
    static GameObject& root(Runtime& runtime, const std::string& name);
    static void city(GameObject& root, bool wet);
    static void desert(GameObject& root);
    static void snow(GameObject& root);
    static void autumn(GameObject& root);
};

}  // namespace motolane
