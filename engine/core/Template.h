#pragma once

#include <functional>
#include <string>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

class GameObject;
class Runtime;

// What a scene hands a spawner: a factory that builds one copy, and the
// position and rotation the copy starts at unless the spawner says otherwise.
struct Template {
    std::string name;
    std::function<GameObject&(Runtime&)> build;
    Vec3 position{};
    Quat rotation{};

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace motolane
