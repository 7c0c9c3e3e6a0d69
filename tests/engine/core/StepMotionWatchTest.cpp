#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace motolane {

namespace {

// The step motion as it was made first: a walk over every object before the
// steps and another after the updates. The runtime now visits only the
// objects that moved or changed place in the hierarchy; what it draws must
// stay what this walk drew, to the bit.
class EveryObjectWalk {
public:
    void beforeSteps(const std::vector<GameObject*>& objects) {
        for (GameObject* object : objects) {
            if (object->parent() != nullptr) continue;
            Record& record = records_[object->id()];
            record.beforeSteps = object->transform().localPosition();
            if (!record.known) record.perStep = {};
            record.known = true;
        }
    }

    void afterUpdates(const std::vector<GameObject*>& objects, int steps) {
        if (steps <= 0) return;
        const float share = 1.0f / static_cast<float>(steps);
        for (GameObject* object : objects) {
            Record& record = records_[object->id()];
            if (object->parent() != nullptr) {
                record.known = false;
                continue;
            }
            const Vec3 now = object->transform().localPosition();
            Vec3 perStep{};
            if (record.known) {
                const Vec3 moved = (now - record.beforeSteps) * share;
                if (moved.length() <= StepMotion::longestStep) perStep = moved;
            }
            record = {now, perStep, true};
        }
    }

    Vec3 drawOffset(const GameObject& root, float stepShare) const {
        const auto found = records_.find(root.id());
        if (found == records_.end() || !found->second.known) return {};
        return found->second.perStep * -(1.0f - stepShare);
    }

private:
    struct Record {
        Vec3 beforeSteps{};
        Vec3 perStep{};
        bool known = false;
    };
    std::map<std::uint64_t, Record> records_;
};

// Runs the walk at the moments the runtime records: its object is made first,
// so its first step of a frame comes before any other's motion, and its late
// update comes first after the updates (the scene has no timers).
class WalkRecorder : public Behaviour {
public:
    EveryObjectWalk walk;

    void fixedUpdate() override {
        if (stepsFrame_ != runtime().frameCount()) {
            stepsFrame_ = runtime().frameCount();
            steps_ = 0;
            walk.beforeSteps(runtime().objects());
        }
        ++steps_;
    }
    void lateUpdate() override {
        if (stepsFrame_ == runtime().frameCount()) walk.afterUpdates(runtime().objects(), steps_);
    }

private:
    std::uint64_t stepsFrame_ = 0;
    int steps_ = 0;
};

// Moves its object in one of the ways objects move: in steps, in updates, in
// late updates, by leaps, by writing the place it already has, or by
// flipping the sign of a zero.
class Wanderer : public Behaviour {
public:
    std::uint32_t seed = 1;

    void fixedUpdate() override {
        if (kind() == 0) transform().translate({0.0f, 0.0f, 30.0f * runtime().deltaTime()}, Space::World);
    }
    void update() override {
        switch (kind()) {
            case 1: transform().translate({0.5f, 0.0f, 0.0f}, Space::World); break;
            case 3: transform().setPosition(transform().position()); break;
            case 4: transform().setLocalPosition({next() % 2 == 0 ? 0.0f : -0.0f, 1.0f, 2.0f}); break;
            case 5:
                if (next() % 20 == 0) transform().setPosition({0.0f, 0.0f, 5000.0f * static_cast<float>(next() % 3)});
                break;
            default: break;
        }
    }
    void lateUpdate() override {
        if (kind() == 2) transform().setPosition({0.0f, 0.0f, runtime().time() * 7.0f});
    }

private:
    std::uint32_t next() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    int kind() const { return static_cast<int>(seed % 7); }
};

// Changes the scene while it runs: new objects, removals now and at the end
// of the frame, new parents and none, and new ways of moving.
class Stagehand : public Behaviour {
public:
    std::mt19937 random{11};
    std::vector<Handle<GameObject>> cast;

    void update() override {
        if (cast.empty() || pick(4) == 0) add();
        GameObject* one = someone();
        if (one == nullptr) return;
        switch (pick(6)) {
            case 0: runtime().destroy(*one); break;
            case 1: runtime().destroyNow(*one); break;
            case 2:
                if (GameObject* other = someone(); other != nullptr && !within(*other, *one))
                    one->setParent(other, pick(2) == 0);
                break;
            case 3: one->setParent(nullptr, pick(2) == 0); break;
            case 4:
                if (auto* wanderer = one->getComponent<Wanderer>())
                    wanderer->seed = static_cast<std::uint32_t>(random());
                break;
            default: break;
        }
    }

private:
    static bool within(const GameObject& object, const GameObject& ancestor) {
        for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
            if (at == &ancestor) return true;
        }
        return false;
    }
    int pick(int choices) { return static_cast<int>(random() % static_cast<unsigned>(choices)); }
    GameObject* someone() {
        std::erase_if(cast, [](const Handle<GameObject>& h) { return h.get() == nullptr; });
        return cast.empty() ? nullptr : cast[random() % cast.size()].get();
    }
    void add() {
        GameObject& object = runtime().createObject("extra");
        object.transform().setPosition({static_cast<float>(pick(50)), 0.0f, static_cast<float>(pick(50))});
        object.addComponent<Wanderer>().seed = static_cast<std::uint32_t>(random());
        cast.push_back(object.handle());
    }
};

bool sameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

TEST(StepMotionWatch, DrawsWhatAWalkOverEveryObjectDrew) {
    Runtime runtime;
    auto& recorder = runtime.createObject("recorder").addComponent<WalkRecorder>();
    auto& stagehand = runtime.createObject("stagehand").addComponent<Stagehand>();
    for (int i = 0; i < 30; ++i) {
        GameObject& object = runtime.createObject("still");
        object.transform().setPosition({static_cast<float>(i), 0.0f, 0.0f});
        if (i % 2 == 0) object.addComponent<Wanderer>().seed = static_cast<std::uint32_t>(i * 7919);
        stagehand.cast.push_back(object.handle());
    }
    // Frames of every length: none, shorter and longer than a step, paused.
    const double frameTimes[] = {1.0 / 60.0, 1.0 / 144.0, 1.0 / 30.0, 0.0, 0.07, 1.0 / 60.0};
    int eased = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        runtime.setTimeScale(frame % 97 < 5 ? 0.0f : 1.0f);
        runtime.tick(frameTimes[frame % 6]);
        const float share = runtime.stepShare();
        for (GameObject* object : runtime.objects()) {
            if (object->parent() != nullptr) continue;
            const Vec3 drawn = runtime.drawOffset(*object);
            const Vec3 walked = recorder.walk.drawOffset(*object, share);
            ASSERT_TRUE(sameBits(drawn, walked))
                << "frame " << frame << ", object " << object->id() << ": " << drawn.z << " against " << walked.z;
            if (!sameBits(drawn, {})) ++eased;
        }
    }
    // The scene did move between steps, so the comparison saw motion.
    EXPECT_GT(eased, 1000);
}

}  // namespace motolane
