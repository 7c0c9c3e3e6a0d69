#include <gtest/gtest.h>

#include "game/state/SceneNames.h"
#include "render/SceneCollector.h"
#include "tests/scenes/RideFixture.h"

namespace motolane {

namespace {

class SmoothRideTest : public testing::RideFixture {};

}  // namespace

// At 60 frames a second the rules step 50 times a second; the picture must
// still move on every frame, the camera and the bike alike.
TEST_F(SmoothRideTest, EveryFrameDrawsTheCameraAndTheBikeFurtherOn) {
    ride(ButtonName::single);
    runFor(0.5);
    ASSERT_TRUE(input->pressControl(ButtonName::throttle));
    SceneCollector collector;
    SceneDrawList list;
    float lastCamera = -1e9f;
    float lastBike = -1e9f;
    int framesTheRulesStoodStill = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const float ruleZ = bikeObject().transform().position().z;
        tick();
        if (bikeObject().transform().position().z == ruleZ) ++framesTheRulesStoodStill;
        const auto views = SceneCollector::cameras(*runtime, 16.0f / 9.0f);
        ASSERT_EQ(views.size(), 1u);
        collector.collect(*runtime, views.front(), list);
        const float camera = views.front().position.z;
        const float bike = collector.worldMatrix(bikeObject()).transformPoint({0, 0, 0}).z;
        EXPECT_GT(camera, lastCamera + 0.5f) << "frame " << frame;
        EXPECT_GT(bike, lastBike + 0.5f) << "frame " << frame;
        // The picture keeps the bike at the view's distance ahead.
        EXPECT_NEAR(bike - camera, 20.0f, 0.01f) << "frame " << frame;
        lastCamera = camera;
        lastBike = bike;
    }
    EXPECT_EQ(framesTheRulesStoodStill, 30);
}

}  // namespace motolane
