/*
 * Composes a world pose from local ones: the walk up records the ancestors, then the way back down
 * applies them from the root to the object. The caller gets the recorded list too.
 */
#include "engine/physics/WorldPose.h"

namespace motolane {

namespace {

WorldPose localPose(const GameObject& object) {
    const Transform& t = object.transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

// The child's pose seen through its parent's world pose, as Transform derives it.
WorldPose throughParent(const WorldPose& parent, const WorldPose& local) {
    return {parent.position + parent.rotation * local.position.scaled(parent.lossyScale),
            parent.rotation * local.rotation, parent.lossyScale.scaled(local.lossyScale)};
}

}  // namespace

WorldPose WorldPose::of(const GameObject& object) {
    Ancestors ancestors;
    return of(object, ancestors);
}

WorldPose WorldPose::ofChild(const GameObject& object, Ancestors& ancestors) {
    ancestors.count = 0;
    ancestors.complete = true;
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        // A seventeenth ancestor does not fit, so the list keeps the nearest sixteen and is marked
        // incomplete.
        if (ancestors.count == Ancestors::capacity) {
            ancestors.complete = false;
            const Transform& t = object.transform();
            return {t.position(), t.rotation(), t.lossyScale()};
        }
        ancestors.objects[ancestors.count++] = p;
    }
    // There is at least one ancestor, since of() comes here just for objects with a parent.
    WorldPose pose = localPose(*ancestors.objects[ancestors.count - 1]);
    // With three ancestors i takes the values 1 and 0, and the unsigned index is not used after it
    // wraps.
    for (std::size_t i = ancestors.count - 1; i-- > 0;) pose = throughParent(pose, localPose(*ancestors.objects[i]));
    return throughParent(pose, localPose(object));
}

}  // namespace motolane
