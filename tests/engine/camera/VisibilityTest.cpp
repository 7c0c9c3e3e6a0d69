#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

class InvisibleCounter : public Behaviour {
public:
    void becameInvisible() override { ++reports; }
    int reports = 0;
};

// One camera at the origin looking along +z, and a one-unit box that a test moves around.
class VisibilityTest : public ::testing::Test {
protected:
    GameObject& addCamera(const std::string& name, Vec3 eulerDegrees = {}) {
        GameObject& object = runtime.createObject(name);
        object.transform().setEulerAngles(eulerDegrees);
        object.addComponent<Camera>();
        return object;
    }

    void SetUp() override {
        addCamera("front");
        box.addComponent<Renderer>();
    }

    void placeBox(Vec3 position) { box.transform().setPosition(position); }

    Runtime runtime;
    GameObject& box = runtime.createObject("box");
    InvisibleCounter& counter = box.addComponent<InvisibleCounter>();
    static constexpr Vec3 ahead{0, 0, 10};
    static constexpr Vec3 behind{0, 0, -10};
};

TEST_F(VisibilityTest, LeavingTheViewBehindTheCameraReportsOnce) {
    placeBox(ahead);
    runtime.tick(frame);
    EXPECT_TRUE(box.getComponent<Renderer>()->isVisible());

    placeBox(behind);
    runtime.tick(frame);
    runtime.tick(frame);
    runtime.tick(frame);
    EXPECT_EQ(counter.reports, 1);
    EXPECT_FALSE(box.getComponent<Renderer>()->isVisible());

    // Seen again and lost again is a second report.
    placeBox(ahead);
    runtime.tick(frame);
    placeBox(behind);
    runtime.tick(frame);
    EXPECT_EQ(counter.reports, 2);
}

TEST_F(VisibilityTest, RendererNeverSeenReportsNothing) {
    // Behind, beside, beyond the far plane, above.
    for (Vec3 outside : {behind, Vec3{200, 0, 10}, Vec3{0, 0, 2000}, Vec3{0, 50, 10}}) {
        placeBox(outside);
        runtime.tick(frame);
        EXPECT_FALSE(box.getComponent<Renderer>()->isVisible());
    }
    EXPECT_EQ(counter.reports, 0);
}

TEST_F(VisibilityTest, SeenByEitherOfTwoCamerasCountsAsVisible) {
    GameObject& rear = addCamera("rear", {0, 180, 0});
    placeBox(ahead);
    runtime.tick(frame);
    placeBox(behind);  // out of the front view, into the rear one
    runtime.tick(frame);
    EXPECT_EQ(counter.reports, 0);
    EXPECT_TRUE(box.getComponent<Renderer>()->isVisible());

    rear.setActive(false);
    runtime.tick(frame);
    EXPECT_EQ(counter.reports, 1);
}

TEST_F(VisibilityTest, SwitchingTheRendererOffCountsAsNoLongerSeen) {
    placeBox(ahead);
    runtime.tick(frame);
    box.getComponent<Renderer>()->setEnabled(false);
    runtime.tick(frame);
    EXPECT_EQ(counter.reports, 1);
}

TEST_F(VisibilityTest, DisabledBehaviourAndRemovedObjectHearNothing) {
    placeBox(ahead);
    runtime.tick(frame);
    counter.setEnabled(false);
    placeBox(behind);
    runtime.tick(frame);
    EXPECT_EQ(counter.reports, 0);

    GameObject& other = runtime.createObject("other");
    other.addComponent<Renderer>();
    other.transform().setPosition(ahead);
    runtime.tick(frame);
    runtime.destroyNow(other);
    runtime.tick(frame);  // a removed renderer drops out silently, and the pass must not touch it
}

TEST(RendererBounds, WorldBoundsFollowParentScaleAndRotation) {
    Runtime runtime;
    GameObject& parent = runtime.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& child = runtime.createObject("child", &parent);
    Renderer& renderer = child.addComponent<Renderer>();
    renderer.localBounds = {{0, 0, 1}, {1, 2, 4}};

    const Bounds world = renderer.worldBounds();
    // Local +z turns into world +x under a 90 degree yaw; the scale doubles everything.
    EXPECT_NEAR(world.centre.x, 12.0f, 1e-4f);
    EXPECT_NEAR(world.centre.z, 0.0f, 1e-4f);
    EXPECT_NEAR(world.size.x, 8.0f, 1e-4f);
    EXPECT_NEAR(world.size.y, 4.0f, 1e-4f);
    EXPECT_NEAR(world.size.z, 2.0f, 1e-4f);
}

}  // namespace

TEST_F(VisibilityTest, OnlyRenderersWhoseObjectListensAreWatched) {
    GameObject& scenery = runtime.createObject("scenery");
    Renderer& quiet = scenery.addComponent<Renderer>();
    scenery.transform().setPosition(ahead);
    auto watched = [&](const Renderer& r) {
        const auto& list = runtime.visibility().watched();
        return std::find(list.begin(), list.end(), &r) != list.end();
    };
    EXPECT_TRUE(watched(*box.getComponent<Renderer>()));
    EXPECT_FALSE(watched(quiet));
    // Not watched, it is still answered, against the views of the last pass.
    runtime.tick(frame);
    EXPECT_TRUE(quiet.isVisible());
    scenery.transform().setPosition(behind);
    EXPECT_FALSE(quiet.isVisible());

    // A listener that arrives later brings its object's renderers into the pass, and takes them out as it leaves.
    scenery.transform().setPosition(ahead);
    InvisibleCounter& late = scenery.addComponent<InvisibleCounter>();
    EXPECT_TRUE(watched(quiet));
    runtime.tick(frame);
    scenery.transform().setPosition(behind);
    runtime.tick(frame);
    EXPECT_EQ(late.reports, 1);
    scenery.removeComponent(late);
    EXPECT_FALSE(watched(quiet));
    runtime.tick(frame);
}
