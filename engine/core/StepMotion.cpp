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
        Record& record = object->stepRecord_;
        record.beforeSteps = object->transform().localPosition();
        if (!record.known) record.perStep = {};
        record.known = true;
    }
}

void StepMotion::afterUpdates(const std::vector<std::unique_ptr<GameObject>>& objects, int steps) {
    if (steps <= 0) return;
    const float share = 1.0f / static_cast<float>(steps);
    for (const auto& object : objects) {
        if (!object) continue;
        Record& record = object->stepRecord_;
        if (!isRoot(object)) {
            record.known = false;
            continue;
        }
        const Vec3 now = object->transform().localPosition();
        Vec3 perStep{};
        // Born during these steps: nothing to ease from yet.
        if (record.known) {
            const Vec3 moved = (now - record.beforeSteps) * share;
            if (moved.length() <= longestStep) perStep = moved;
        }
        record = {now, perStep, true};
    }
}

Vec3 StepMotion::drawOffset(const GameObject& root, float stepShare) const {
    const Record& record = root.stepRecord_;
    if (!record.known) return {};
    return record.perStep * -(1.0f - stepShare);
}

}  // namespace motolane
