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
    ++generation_;
    const float share = 1.0f / static_cast<float>(steps);
    for (const auto& object : objects) {
        if (!isRoot(object)) continue;
        const Vec3 now = object->transform().localPosition();
        const auto [found, born] = records_.try_emplace(object->id(), Record{now, {}, generation_});
        Record& record = found->second;
        record.seen = generation_;
        // Born during these steps: nothing to ease from yet.
        if (born) continue;
        const Vec3 perStep = (now - record.beforeSteps) * share;
        record.perStep = perStep.length() <= longestStep ? perStep : Vec3{};
        record.beforeSteps = now;
    }
    // Records of objects that have gone.
    std::erase_if(records_, [this](const auto& entry) { return entry.second.seen != generation_; });
}

Vec3 StepMotion::drawOffset(const GameObject& root, float stepShare) const {
    const auto found = records_.find(root.id());
    if (found == records_.end()) return {};
    return found->second.perStep * -(1.0f - stepShare);
}

}  // namespace motolane
