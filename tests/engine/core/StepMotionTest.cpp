#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace motolane {

namespace {

// Moves its object along z at a constant rate, in physics steps only.
class StepMover : public Behaviour {
public:
    float rate = 50.0f;
    void fixedUpdate() override { transform().translate({0.0f, 0.0f, rate * runtime().deltaTime()}, Space::World); }
};

// Places its object once per frame, after the updates, as a chase camera does.
class LatePlacer : public Behaviour {
public:
    void lateUpdate() override { transform().setPosition({0.0f, 0.0f, runtime().time() * 10.0f}); }
};

}  // namespace

TEST(StepMotion, AnObjectMovedInStepsIsDrawnOneStepBehindTheFramesMoment) {
    Runtime runtime;
    GameObject& mover = runtime.createObject("mover");
    mover.addComponent<StepMover>();
    GameObject& child = runtime.createObject("child", &mover);
    child.transform().setLocalPosition({1.0f, 0.0f, 2.0f});
    float lastDrawn = -1.0f;
    int framesWithoutStep = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        const float before = mover.transform().position().z;
        runtime.tick(1.0 / 60.0);
        if (mover.transform().position().z == before) ++framesWithoutStep;
        const float drawn = runtime.drawnPosition(mover).z;
        if (frame > 2) {
            // Where a steady mover stood one step before this frame's moment.
            const float expected = 50.0f * (runtime.time() - Runtime::physicsStep);
            EXPECT_NEAR(drawn, expected, 1e-3f) << "frame " << frame;
            EXPECT_GT(drawn, lastDrawn) << "frame " << frame;
        }
        EXPECT_NEAR(runtime.drawnPosition(child).z - drawn, 2.0f, 1e-4f);
        lastDrawn = drawn;
    }
    // 50 steps a second against 60 frames: every sixth frame has no step.
    EXPECT_EQ(framesWithoutStep, 20);
}

TEST(StepMotion, PlacementsAndLatePlacedObjectsAreDrawnWhereTheyStand) {
    Runtime runtime;
    GameObject& block = runtime.createObject("block");
    GameObject& placed = runtime.createObject("placed");
    placed.addComponent<LatePlacer>();
    for (int frame = 0; frame < 30; ++frame) {
        // A jump far beyond any speed is a placement, not motion.
        if (frame == 10) block.transform().setPosition({0.0f, 0.0f, 3000.0f});
        runtime.tick(1.0 / 60.0);
        EXPECT_EQ(runtime.drawnPosition(block).z, block.transform().position().z) << frame;
        EXPECT_EQ(runtime.drawnPosition(placed).z, placed.transform().position().z) << frame;
    }
}

TEST(StepMotion, APausedFrameDrawsTheSamePlaceAgain) {
    Runtime runtime;
    GameObject& mover = runtime.createObject("mover");
    mover.addComponent<StepMover>();
    for (int frame = 0; frame < 10; ++frame) runtime.tick(1.0 / 60.0);
    runtime.setTimeScale(0.0f);
    const Vec3 drawn = runtime.drawnPosition(mover);
    for (int frame = 0; frame < 5; ++frame) {
        runtime.tick(1.0 / 60.0);
        EXPECT_EQ(runtime.drawnPosition(mover).z, drawn.z);
    }
}

}  // namespace motolane
