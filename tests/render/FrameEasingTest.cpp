/*
 * Checks which changes between two game frames FrameEasing blends when a picture is drawn between
 * them, and which it shows at once. A small world is ticked and drawn, changed, ticked again and
 * drawn at a share, where 0.5 lies halfway and 1 is the newest frame. The order within a drawing
 * matters: the easing begins first, then the cameras are read, then the scene is collected, and
 * only after that is the box's matrix asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "render/FrameEasing.h"
#include "render/SceneCollector.h"

using namespace motolane;

namespace {

// A camera looking along +z at a box 20 m ahead, drawn once on a game frame;
// then a change and the next game frame, drawn halfway back toward the first.
struct Drawing {
    // Declared first because the references below are made from it, and members are initialised in
    // this order.
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    GameObject& camera = runtime->createObject("Camera");
    GameObject& box = runtime->createObject("box");
    FrameEasing easing;
    SceneCollector collector;

    Drawing() {
        camera.addComponent<Camera>();
        box.transform().setPosition({0, 0, 20});
        box.addComponent<Renderer>().mesh = "box";
        collector.setEasing(&easing);
        runtime->tick(1.0 / 60);
        draw(*runtime, 1.0f);
    }

    CameraView draw(Runtime& on, float share) {
        // The camera lookup and the collector both use this easing, so the share has to be set
        // before either runs.
        easing.begin(on, share);
        const auto views = SceneCollector::cameras(on, 16.0f / 9.0f, &easing);
        SceneDrawList list;
        if (!views.empty()) collector.collect(on, views.front(), list);
        return views.empty() ? CameraView{} : views.front();
    }
    // Takes the box's origin through the collector's matrix, so it gives the drawn place and not
    // the one the object holds.
    Vec3 drawnBox() const { return collector.worldMatrix(box).transformPoint({0, 0, 0}); }
};

// One row of the table. Where the expected place equals the new one, the change must not be eased:
// a box going from 20 to 21 is drawn at 20.5, but one sent to 70 is drawn at 70, not at 45.
struct Case {
    const char* what;
    std::function<void(Drawing&)> change;
    // Where the box is drawn at share 0.5, and the camera.
    Vec3 box;
    Vec3 camera;
};

TEST(FrameEasing, EasesSmallMovesAndNeverAPlacementACutOrAnotherRuntime) {
    const Case cases[] = {
        {"nothing moves", [](Drawing&) {}, {0, 0, 20}, {0, 0, 0}},
        {"a metre on",
         [](Drawing& d) {
             d.box.transform().setPosition({0, 0, 21});
         },
         {0, 0, 20.5f},
         {0, 0, 0}},
        {"the camera a metre on",
         [](Drawing& d) {
             d.camera.transform().setPosition({0, 0, 1});
         },
         {0, 0, 20},
         {0, 0, 0.5f}},
        {"sent 50 m ahead",
         [](Drawing& d) {
             d.box.transform().setPosition({0, 0, 70});
         },
         {0, 0, 70},
         {0, 0, 0}},
        {"the camera cut 50 m on",
         [](Drawing& d) {
             d.camera.transform().setPosition({0, 0, 50});
         },
         {0, 0, 20},
         {0, 0, 50}},
        {"the camera turned round",
         [](Drawing& d) {
             d.camera.transform().setPosition({0, 0, 1});
             // The metre alone would be eased to 0.5; together with the quarter turn it counts as
             // a cut, so the camera is drawn at 1.
             d.camera.transform().setRotation(Quat::fromEuler(0, 90, 0));
         },
         {0, 0, 20},
         {0, 0, 1}},
        {"a chase shot begins",
         [](Drawing& d) {
             // The camera object stays at the origin while the shot puts the lens at 1, and its
             // start is not eased.
             d.camera.getComponent<Camera>()->shot = Camera::Shot{{0, 0, 1}, {}, 60.0f};
         },
         {0, 0, 20},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Drawing d;
        c.change(d);
        d.runtime->tick(1.0 / 60);
        // Drawn at the last frame it is as the rules left it, whatever came before.
        const CameraView eased = d.draw(*d.runtime, 0.5f);
        EXPECT_EQ(d.drawnBox(), c.box) << c.what;
        EXPECT_EQ(eased.position, c.camera) << c.what;
        const auto& shot = d.camera.getComponent<Camera>()->shot;
        // While a shot is set, its position is the expected one and not the object's.
        const Vec3 lens = shot ? shot->position : d.runtime->drawnPosition(d.camera);
        EXPECT_EQ(d.draw(*d.runtime, 1.0f).position, lens) << c.what;
        EXPECT_EQ(d.drawnBox(), d.box.transform().position()) << c.what;
    }
}

TEST(FrameEasing, DrawsNewObjectsAndAnotherRuntimeWhereTheyAre) {
    Drawing d;
    GameObject& born = d.runtime->createObject("born");
    born.transform().setPosition({1, 0, 30});
    born.addComponent<Renderer>().mesh = "box";
    d.box.transform().setPosition({0, 0, 21});
    d.runtime->tick(1.0 / 60);
    d.draw(*d.runtime, 0.5f);
    // The new object has no earlier place, so it stands at 30 while the box beside it is halfway.
    EXPECT_EQ(d.collector.worldMatrix(born).transformPoint({0, 0, 0}), (Vec3{1, 0, 30}));
    EXPECT_EQ(d.drawnBox(), (Vec3{0, 0, 20.5f}));
    // Another runtime (a scene of a film, say) has nothing of this one's to ease from.
    Runtime other;
    other.createObject("Camera").addComponent<Camera>().fieldOfView = 50.0f;
    other.tick(1.0 / 60);
    other.tick(1.0 / 60);
    EXPECT_EQ(d.draw(other, 0.5f).fieldOfView, 50.0f);
    EXPECT_FALSE(d.easing.easing());
}

}  // namespace
