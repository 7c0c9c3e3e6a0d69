#include "engine/core/StepMotion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"

namespace motolane {

namespace {

bool isRoot(const GameObject& object) { return !object.removed() && object.parent() == nullptr; }

}  // namespace

void StepMotion::watch(GameObject& object) {
    if (object.stepRecord_.watched) return;
    object.stepRecord_.watched = true;
    watched_.push_back(&object);
}

void StepMotion::beforeSteps() {
    for (GameObject* object : watched_) {
        if (!isRoot(*object)) continue;
        Record& record = object->stepRecord_;
        record.beforeSteps = object->transform().localPosition();
        if (!record.known) record.perStep = {};
        record.known = true;
    }
}

void StepMotion::afterUpdates(int steps) {
    if (steps <= 0) return;
    const float share = 1.0f / static_cast<float>(steps);
    // Objects left unwatched stand as their record says, so their next visit
    // would change nothing: that is what lets the rest go unvisited.
    std::size_t kept = 0;
    for (GameObject* object : watched_) {
        // A removed object leaves the list; its memory goes at the end of the frame.
        if (object->removed()) continue;
        Record& record = object->stepRecord_;
        if (!isRoot(*object)) {
            record.known = false;
            record.watched = false;
            continue;
        }
        const Vec3 now = object->transform().localPosition();
        Vec3 perStep{};
        // Born during these steps: nothing to ease from yet.
        if (record.known) {
            const Vec3 moved = (now - record.beforeSteps) * share;
            if (moved.length() <= longestStep) perStep = moved;
        }
        record = {now, perStep, true, !settled(perStep)};
        if (record.watched) watched_[kept++] = object;
    }
    watched_.resize(kept);
}

void StepMotion::forgetRemoved() {
    std::erase_if(watched_, [](const GameObject* object) { return object->removed(); });
}

bool StepMotion::settled(Vec3 perStep) {
    // Through memcpy: this emscripten's library has no std::bit_cast.
    const auto bits = [](float value) {
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        return word;
    };
    return (bits(perStep.x) | bits(perStep.y) | bits(perStep.z)) == 0;
}

Vec3 StepMotion::drawOffset(const GameObject& root, float stepShare) const {
    const Record& record = root.stepRecord_;
    if (!record.known) return {};
    return record.perStep * -(1.0f - stepShare);
}

}  // namespace motolane
