#include "engine/core/StepMotion.h"

#include "engine/core/GameObject.h"

namespace motolane {

namespace {

bool isRoot(const std::unique_ptr<GameObject>& object) {
    return object && !object->removed() && object->parent() == nullptr;
}

}  // namespace

void StepMotion::beforeSteps(const std::vector<std::unique_ptr<GameObject>>& objects) {
    for (const auto& object : objects) {
        if (!isRoot(object)) continue;
        records_[object->id()].beforeSteps = object->transform().localPosition();
    }
}

void StepMotion::afterUpdates(const std::vector<std::unique_ptr<GameObject>>& objects, int steps) {
    if (steps <= 0) return;
    next_.clear();
    const float share = 1.0f / static_cast<float>(steps);
    for (const auto& object : objects) {
        if (!isRoot(object)) continue;
        Record record{};
        const Vec3 now = object->transform().localPosition();
        record.beforeSteps = now;
        // Born during these steps: nothing to ease from yet.
        if (const auto found = records_.find(object->id()); found != records_.end()) {
            const Vec3 perStep = (now - found->second.beforeSteps) * share;
            if (perStep.length() <= longestStep) record.perStep = perStep;
        }
        next_.emplace(object->id(), record);
    }
    records_.swap(next_);
}

Vec3 StepMotion::drawOffset(const GameObject& root, float stepShare) const {
    const auto found = records_.find(root.id());
    if (found == records_.end()) return {};
    return found->second.perStep * -(1.0f - stepShare);
}

}  // namespace motolane
