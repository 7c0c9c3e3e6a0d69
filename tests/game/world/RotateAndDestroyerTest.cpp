#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/world/Destroyer.h"
#include "game/world/Rotate.h"

using namespace motolane;

namespace {

// Seconds of game time that have passed, frame by frame, at 50 frames a second.
void runFor(Runtime& runtime, double seconds, double frame = 0.02) {
    const auto frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) runtime.tick(frame);
}

}  // namespace

TEST(RotateTest, TurnsOneDegreeBackwardsPerFrameWhateverTheFrameTime) {
    // Three frame times with the same 90 frames: a turn scaled by time would give three different
    // angles.
    for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        Runtime runtime;
        GameObject& wheel = runtime.createObject("spinner");
        wheel.transform().setLocalEulerAngles({10.0f, 0.0f, 0.0f});
        wheel.addComponent<Rotate>();
        for (int i = 0; i < 90; ++i) runtime.tick(frame);
        const Vec3 angles = wheel.transform().localEulerAngles();
        // Ninety turns of -1 degree make -90, which reads back as 270.
        EXPECT_NEAR(angles.z, 270.0f, 1e-2f);
        // Only its own z axis turns; the tilt it was given stays.
        EXPECT_NEAR(angles.x, 10.0f, 1e-2f);
        EXPECT_NEAR(angles.y, 0.0f, 1e-2f);
    }
}

TEST(RotateTest, DoesNotTurnWhileItsObjectIsInactive) {
    Runtime runtime;
    GameObject& spinner = runtime.createObject("spinner");
    spinner.addComponent<Rotate>();
    runtime.tick(0.02);
    spinner.setActive(false);
    for (int i = 0; i < 10; ++i) runtime.tick(0.02);
    // Only the one active frame counts: -1 degree reads back as 359.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 359.0f, 1e-3f);
}

// Spinners of a row share their turns: the rotations must stay, to the bit,
// what turning each by rotate() frame after frame gives, also when rows that
// stand at different turns take turns.
TEST(RotateTest, TurnsToTheBitAsRotatingByTheSameAnglesEveryFrameDoes) {
    Runtime runtime;
    std::vector<GameObject*> spinners;
    std::vector<GameObject*> references;
    for (float tilt : {-90.0f, -90.0f, 15.0f, -90.0f}) {
        for (std::vector<GameObject*>* row : {&spinners, &references}) {
            GameObject& object = runtime.createObject("spinner");
            object.transform().setLocalEulerAngles({tilt, 0.0f, 0.0f});
            row->push_back(&object);
        }
        spinners.back()->addComponent<Rotate>();
    }
    for (int i = 0; i < 400; ++i) {
        runtime.tick(0.02);
        if (i == 150) runtime.createObject("late spinner").addComponent<Rotate>();
        for (GameObject* reference : references) {
            reference->transform().rotate({0.0f, 0.0f, Rotate::degreesPerFrame}, Space::Self);
        }
    }
    for (std::size_t i = 0; i < spinners.size(); ++i) {
        const Quat turned = spinners[i]->transform().localRotation();
        const Quat expected = references[i]->transform().localRotation();
        EXPECT_EQ(std::memcmp(&turned, &expected, sizeof turned), 0) << i;
    }
}

class DestroyerTest : public ::testing::Test {
protected:
    Runtime runtime;

    Handle<GameObject> makeCoin() {
        GameObject& coin = runtime.createObject("coin");
        coin.addComponent<Destroyer>();
        return coin.handle();
    }
};

TEST_F(DestroyerTest, RemovesItsObjectTwentyFiveSecondsAfterCreation) {
    Handle<GameObject> coin = makeCoin();
    runtime.tick(0.02);  // creation: start runs in this frame
    const double createdAt = runtime.preciseTime();
    // Runs up to the 24.9 s mark, so that 0.2 s more ends at 25.1 and brackets the 25.
    runFor(runtime, 24.9 - createdAt);
    EXPECT_TRUE(coin) << "still there at " << runtime.time();
    runFor(runtime, 0.2);
    EXPECT_FALSE(coin) << "gone by " << runtime.time();
}

TEST_F(DestroyerTest, PausedTimeDoesNotCount) {
    // Created while paused, then paused again half-way: 25 s of running game time.
    runtime.setTimeScale(0.0f);
    Handle<GameObject> coin = makeCoin();
    runFor(runtime, 30.0);
    runtime.setTimeScale(1.0f);
    runFor(runtime, 10.0);
    runtime.setTimeScale(0.0f);
    runFor(runtime, 60.0);
    EXPECT_TRUE(coin);
    runtime.setTimeScale(1.0f);
    // 10 s and 14.9 s of running time make 24.9; the 30 s and 60 s spent paused add nothing.
    runFor(runtime, 14.9);
    EXPECT_TRUE(coin);
    runFor(runtime, 0.2);
    EXPECT_FALSE(coin);
}

TEST_F(DestroyerTest, EachCopyKeepsItsOwnClock) {
    Handle<GameObject> first = makeCoin();
    runFor(runtime, 10.0);
    Handle<GameObject> second = makeCoin();
    // The first copy is now 25.2 s old and the second 15.2 s; ten more seconds bring the second to
    // 25.2.
    runFor(runtime, 15.2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    runFor(runtime, 10.0);
    EXPECT_FALSE(second);
}
