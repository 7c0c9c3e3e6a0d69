/*
 * Collects looks by walking the runtime's objects in order; two active roots with the same look
 * give two entries, and none gives an empty list.
 */
#include "engine/scene/EnvironmentRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

std::vector<std::string> EnvironmentRoot::activeLooks(const Runtime& runtime) {
    std::vector<std::string> looks;
    for (const GameObject* object : runtime.objects()) {
        const auto* root = object->getComponent<EnvironmentRoot>();
        if (root != nullptr && root->isActiveAndEnabled()) looks.push_back(root->look());
    }
    return looks;
}

}  // namespace motolane
