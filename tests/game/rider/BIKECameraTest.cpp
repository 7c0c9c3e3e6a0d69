#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/rider/BIKECamera.h"

using namespace motolane;

namespace {

// A race camera with a view selector whose tables hold `views` entries; view k
// has offset (k, 2k, -10k) and rotation (10 + k, 5k, 0).
class BIKECameraTest : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject& cameraObject = runtime.createObject("Camera");
    GameObject& selectorObject = runtime.createObject("camera views");
    BIKECamera& selector = selectorObject.addComponent<BIKECamera>();

    void giveViews(int views) {
        selector.thisTransform = &cameraObject.transform();
        for (int k = 0; k < views; ++k) {
            const auto f = static_cast<float>(k);
            selector.OffectTypes.push_back({f, 2 * f, -10 * f});
            selector.camRotations.push_back({10 + f, 5 * f, 0});
        }
    }
    Vec3 cameraAngles() const { return cameraObject.transform().eulerAngles(); }
};

}  // namespace

TEST_F(BIKECameraTest, ChangeCameraCyclesThroughTheViews) {
    struct Case {
        int views;
        int startIndex;
        std::vector<int> indexesAfterEachChange;
    };
    const std::vector<Case> cases = {
        {3, 0, {1, 2, 0, 1, 2, 0}}, {1, 0, {0, 0, 0}}, {3, 7, {0, 1}},  // beyond the table: wraps on the next change
        {3, -2, {-1, 0, 1}},        {0, 0, {0, 0}},                     // no views at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.views << " views from " << c.startIndex);
        selector.OffectTypes.assign(static_cast<std::size_t>(c.views), Vec3{});
        selector.camIndex = c.startIndex;
        for (int expected : c.indexesAfterEachChange) {
            selector.ChangeCamera();
            EXPECT_EQ(selector.camIndex, expected);
        }
    }
}

TEST_F(BIKECameraTest, LargestSceneIndexWrapsWithoutOverflow) {
    giveViews(3);
    selector.camIndex = std::numeric_limits<int>::max();
    selector.ChangeCamera();
    EXPECT_EQ(selector.camIndex, 0);
}

TEST_F(BIKECameraTest, EveryFrameEndTurnsTheCameraToTheCurrentView) {
    giveViews(3);
    cameraObject.transform().setPosition({4, 22, -25});
    runtime.tick(0.02);
    EXPECT_EQ(selector.offset, Vec3(0, 0, 0));
    EXPECT_NEAR(cameraAngles().x, 10.0f, 1e-3f);

    selector.ChangeCamera();
    selector.ChangeCamera();
    // Something else turns the camera during the frame; the view wins at its end.
    cameraObject.transform().setEulerAngles({45, 45, 45});
    runtime.tick(0.02);
    EXPECT_EQ(selector.offset, Vec3(2, 4, -20));
    EXPECT_NEAR(cameraAngles().x, 12.0f, 1e-3f);
    EXPECT_NEAR(cameraAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(cameraAngles().z, 0.0f, 1e-3f);
    // The view selector turns the camera but never moves it.
    EXPECT_EQ(cameraObject.transform().position(), Vec3(4, 22, -25));
}

TEST_F(BIKECameraTest, AnIndexOutsideEitherTableLeavesTheCameraAlone) {
    giveViews(3);
    selector.camRotations.pop_back();  // view 2 has an offset but no rotation
    cameraObject.transform().setEulerAngles({0, 90, 0});
    for (int index : {2, 3, -1}) {
        SCOPED_TRACE(index);
        selector.camIndex = index;
        runtime.tick(0.02);
        EXPECT_EQ(selector.offset, Vec3{});
        EXPECT_NEAR(cameraAngles().y, 90.0f, 1e-3f);
    }
    selector.ChangeCamera();  // -1 -> 0: the first view shows again
    runtime.tick(0.02);
    EXPECT_NEAR(cameraAngles().x, 10.0f, 1e-3f);
}

TEST_F(BIKECameraTest, WithoutACameraObjectNothingHappens) {
    selector.OffectTypes = {{1, 1, 1}};
    selector.camRotations = {{30, 0, 0}};
    runtime.tick(0.02);
    EXPECT_EQ(selector.offset, Vec3{});
}
