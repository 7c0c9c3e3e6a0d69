#pragma once

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// An object's world position, rotation and lossy scale, derived through its
// parents with the same arithmetic as Transform, but in one walk up the
// hierarchy instead of one per quantity.
struct WorldPose {
    // The ancestors met on the way up, parent first; deep hierarchies overflow
    // it and are then derived through Transform itself.
    struct Ancestors {
        static constexpr std::size_t capacity = 16;
        // Left uninitialised: only the first count are ever read, and this sits on the step's hot path.
        std::array<const GameObject*, capacity> objects;
        std::size_t count = 0;
        bool complete = true;
    };

    Vec3 position{};
    Quat rotation{};
    Vec3 lossyScale = Vec3::one();

    static WorldPose of(const GameObject& object);
    static WorldPose of(const GameObject& object, Ancestors& ancestors);

private:
    static WorldPose ofChild(const GameObject& object, Ancestors& ancestors);
};

// Objects at the top of the hierarchy, most of the road, are answered inline:
// the physics step calls this for every collider.
inline WorldPose WorldPose::of(const GameObject& object, Ancestors& ancestors) {
    if (object.parent() != nullptr) return ofChild(object, ancestors);
    ancestors.count = 0;
    ancestors.complete = true;
    const Transform& t = object.transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

}  // namespace motolane
