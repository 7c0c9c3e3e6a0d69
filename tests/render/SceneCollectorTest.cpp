/*
 * Checks how SceneCollector turns a Runtime's objects into a SceneDrawList: opaque and translucent
 * batches keyed by mesh, shadows, halos, lights, and the rain flag. The fixture holds one runtime
 * with one camera; a test adds objects, then collects into a fresh list and inspects it as plain
 * data, without drawing anything. Objects must stand in front of the camera on +z to be drawn, so
 * positions are part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "render/SceneCollector.h"
#include "scenes/EnvironmentFactory.h"

using namespace motolane;

namespace {

// A camera at the origin looking along +z, and helpers to put things before it.
class SceneCollectorTest : public ::testing::Test {
protected:
    // The single tick runs before a test adds its objects, so what is added later is collected
    // without having been through a frame.
    SceneCollectorTest() {
        camera.addComponent<Camera>();
        runtime.tick(1.0 / 60);
    }

    // The mesh name doubles as the object's name. The returned reference lets a test change the
    // renderer before collecting.
    Renderer& thing(const std::string& mesh, Vec3 at, GameObject* parent = nullptr) {
        GameObject& o = runtime.createObject(mesh, parent);
        o.transform().setPosition(at);
        auto& r = o.addComponent<Renderer>();
        r.mesh = mesh;
        return r;
    }

    // Callable several times in one test: views and list are built anew, so a change to the scene
    // shows up in the next call.
    SceneDrawList collect() {
        const auto views = SceneCollector::cameras(runtime, 16.0f / 9.0f);
        EXPECT_EQ(views.size(), 1u);
        SceneDrawList list;
        collector.collect(runtime, views.front(), list);
        return list;
    }

    // Must stay declared before camera, whose initialiser creates its object in this runtime.
    Runtime runtime;
    GameObject& camera = runtime.createObject("Camera");
    SceneCollector collector;
};

}  // namespace

// drawn counts instances, not batches: two sedans and a bus give 3 from two batches.
TEST_F(SceneCollectorTest, GroupsActiveRenderersByMeshKind) {
    thing("car_sedan", {0, 0, 20});
    thing("car_sedan", {3, 0, 30});
    thing("bus", {-3, 0, 40});
    const SceneDrawList list = collect();
    EXPECT_EQ(list.instanceCount("car_sedan"), 2u);
    EXPECT_EQ(list.instanceCount("bus"), 1u);
    EXPECT_EQ(list.drawn, 3);
}

// Three ways to be left out: component disabled, object inactive, parent inactive. Reactivating
// the parent brings back just its child, hence 1.
TEST_F(SceneCollectorTest, SkipsDisabledRenderersAndInactiveObjects) {
    thing("box", {0, 0, 20}).setEnabled(false);
    thing("box", {0, 0, 21}).gameObject().setActive(false);
    GameObject& parent = runtime.createObject("parent");
    thing("box", {0, 0, 22}, &parent);
    parent.setActive(false);
    EXPECT_EQ(collect().instanceCount("box"), 0u);
    parent.setActive(true);
    EXPECT_EQ(collect().instanceCount("box"), 1u);
}

TEST_F(SceneCollectorTest, StretchesTheUnitBoxOverTheBoundsUnderTheWorldTransform) {
    GameObject& parent = runtime.createObject("parent");
    parent.transform().setPosition({10, 0, 50});
    parent.transform().setLocalScale({2, 2, 2});
    Renderer& r = thing("box", {0, 0, 0}, &parent);
    // Replaces the position given by thing() with one relative to the parent, so the parent's
    // scale applies: 10 + 2 * 1 = 12.
    r.gameObject().transform().setLocalPosition({1, 0, 0});
    r.localBounds = {{0, 0.5f, 0}, {3, 1, 4}};
    const SceneDrawList list = collect();
    ASSERT_EQ(list.instanceCount("box"), 1u);
    Mat4 model;
    model.m = list.batches.at("box").instances[0].model;
    // Parent at (10, 0, 50) scaled 2: the child sits at x 12, its centre 1 up.
    const Vec3 centre = model.transformPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 12.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 50.0f, 1e-4f);
    // The unit box's corner lies half the bounds' size from the centre, doubled by the parent: 0.5
    // * 3 * 2 = 3 in x, 1 in y and 4 in z.
    const Vec3 corner = model.transformPoint({0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(corner.x - centre.x, 3.0f, 1e-4f);
    EXPECT_NEAR(corner.y - centre.y, 1.0f, 1e-4f);
    EXPECT_NEAR(corner.z - centre.z, 4.0f, 1e-4f);
}

// One box behind the camera and one too far ahead count as culled; neither reaches the batch.
TEST_F(SceneCollectorTest, LeavesOutWhatTheCameraCannotSee) {
    thing("box", {0, 0, -20});
    thing("box", {0, 0, 5000});
    thing("box", {0, 0, 20});
    const SceneDrawList list = collect();
    EXPECT_EQ(list.instanceCount("box"), 1u);
    EXPECT_EQ(list.culled, 2);
}

TEST_F(SceneCollectorTest, CarriesTheRenderersColour) {
    thing("coin", {0, 0, 10}).colour = {0.25f, 0.5f, 0.75f, 1.0f};
    const SceneDrawList list = collect();
    const InstanceData& instance = list.batches.at("coin").instances[0];
    // Exact comparison works because these fractions have exact binary float values.
    EXPECT_EQ(instance.colour, (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f}));
}

// The finish is what the builder attached, whatever the mesh is called, for
// solid and see-through copies alike.
TEST_F(SceneCollectorTest, CarriesTheRenderersFinishToItsBatch) {
    thing("coin", {0, 0, 10});
    thing("wheel", {1, 0, 10}).finish = Finish::Polished;
    Renderer& ghost = thing("box", {-1, 0, 10});
    ghost.finish = Finish::RimLit;
    // Opacity below 1 sends the box to the translucent batches, which instanceCount leaves out, so
    // it reports 0 below.
    ghost.opacity = 0.5f;
    const SceneDrawList list = collect();
    EXPECT_EQ(list.batches.at("coin").finish, Finish::Standard);
    EXPECT_EQ(list.batches.at("wheel").finish, Finish::Polished);
    EXPECT_EQ(list.translucent.at("box").finish, Finish::RimLit);
    EXPECT_EQ(list.instanceCount("box"), 0u);
}

TEST_F(SceneCollectorTest, VehiclesCastShadowsAndLampsAndSpritesGlow) {
    thing("car_van", {0, 0, 20});
    thing("lamp", {1, 1, 20}).colour = {1, 0, 0, 1};
    GameObject& indicator = runtime.createObject("yellowl");
    indicator.transform().setPosition({2, 1, 20});
    indicator.addComponent<Sprite>("indicator");
    const SceneDrawList list = collect();
    ASSERT_EQ(list.shadows.size(), 1u);
    // The van's origin is at y 0, so the shadow is expected at -0.46, which is 0.04 above half a
    // unit below it.
    EXPECT_NEAR(list.shadows[0].centre[1], 0.04f - 0.5f, 1e-4f);
    // The lamp and the sprite give one halo each; the lamp is also drawn as a mesh, the sprite is
    // not.
    EXPECT_EQ(list.halos.size(), 2u);
    EXPECT_EQ(list.instanceCount("sprite"), 0u);
    EXPECT_EQ(list.instanceCount("lamp"), 1u);
}

TEST_F(SceneCollectorTest, RaindropsTurnOnTheRainInsteadOfBeingAMesh) {
    // The draw mode is set explicitly; the drops then raise the rain flag and add no instance.
    thing("raindrops", {0, 0, 0}).drawMode = DrawMode::Rain;
    const SceneDrawList list = collect();
    EXPECT_TRUE(list.rain);
    EXPECT_EQ(list.instanceCount("raindrops"), 0u);
}

// The race's rain location marks its drops as rain; the dry ones do not.
TEST_F(SceneCollectorTest, OnlyTheRainLocationOfTheRaceMakesItRain) {
    const std::vector<GameObject*> roots = EnvironmentFactory::build(runtime);
    ASSERT_EQ(roots.size(), 5u);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Exactly one location is active per pass, so the flag can be traced to it; the check
        // relies on the factory returning the rainy one last.
        for (GameObject* root : roots) root->setActive(root == roots[i]);
        const SceneDrawList list = collect();
        EXPECT_EQ(list.rain, i == 4) << "location " << i;
        EXPECT_EQ(list.instanceCount("raindrops"), 0u);
    }
}

// Twelve lamps stand at z 10 to 21 and the one at 11 is off, leaving eleven, so the size check
// needs maxLights to be no more than that.
TEST_F(SceneCollectorTest, TakesTheLightsThatAreOnNearestFirst) {
    for (int i = 0; i < 12; ++i) {
        GameObject& o = runtime.createObject("lamp" + std::to_string(i));
        o.transform().setPosition({0, 0, static_cast<float>(10 + i)});
        auto& light = o.addComponent<Light>();
        light.type = i == 0 ? Light::Type::Spot : Light::Type::Point;
        light.intensity = 2.0f;
        if (i == 1) light.setEnabled(false);
    }
    // Left at the origin, the sun would be nearest of all if collected; finding z 10 in first
    // place shows it is kept out.
    GameObject& sun = runtime.createObject("sun");
    sun.addComponent<Light>().type = Light::Type::Directional;
    const SceneDrawList list = collect();
    ASSERT_EQ(list.lights.size(), static_cast<std::size_t>(SceneCollector::maxLights));
    EXPECT_FLOAT_EQ(list.lights[0].position.z, 10.0f);
    EXPECT_GT(list.lights[0].cosCutoff, 0.9f);
    EXPECT_FLOAT_EQ(list.lights[1].position.z, 12.0f);
    // No cosine is below -1, so this value gives a point light a cutoff that no direction can fall
    // outside.
    EXPECT_LT(list.lights[1].cosCutoff, -1.0f);
    // The intensity of 2 is already multiplied into the colour.
    EXPECT_FLOAT_EQ(list.lights[1].colour.x, 2.0f);
}

TEST_F(SceneCollectorTest, CamerasComeLowestDepthFirstWithTheFramebuffersAspect) {
    GameObject& overlay = runtime.createObject("overlay");
    auto& c = overlay.addComponent<Camera>();
    c.depth = -1;
    // An aspect set on the camera wins over the one passed in; the main camera sets none and gets
    // 2.0.
    c.aspect = 1.0f;
    camera.getComponent<Camera>()->depth = 3;
    const auto views = SceneCollector::cameras(runtime, 2.0f);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].depth, -1);
    EXPECT_FLOAT_EQ(views[0].aspect, 1.0f);
    EXPECT_FLOAT_EQ(views[1].aspect, 2.0f);
    camera.setActive(false);
    EXPECT_EQ(SceneCollector::cameras(runtime, 2.0f).size(), 1u);
}
