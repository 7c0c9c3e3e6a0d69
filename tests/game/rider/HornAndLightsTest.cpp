/*
 * Checks the horn button and the headlight switch through scripted input. The horn tests press and
 * release named controls on the rider scene and read the sound, the lamps, the shared horn flag
 * and the bike's speed value. The lamp tests tap or hold a key and then run frames, since the
 * switch acts on its key during a tick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/Light.h"
#include "game/rider/car_light_control.h"
#include "tests/game/rider/RiderControlScene.h"

using namespace motolane;
using motolane::testing::RiderControlScene;

TEST(HornTest, SoundsLightsAndRaisesTheFlagWhileHeld) {
    RiderControlScene scene;
    scene.frames(1);
    EXPECT_FALSE(scene.hornLamps->activeSelf()) << "hidden at creation";
    scene.press("horn");
    scene.frames(10);
    EXPECT_TRUE(scene.hornSound->isPlaying());
    EXPECT_TRUE(scene.hornLamps->activeSelf());
    EXPECT_TRUE(scene.state.lanes.carhorns);
    scene.release("horn");
    // No frame runs after the release, so these checks need the release itself to switch
    // everything off.
    EXPECT_FALSE(scene.hornSound->isPlaying());
    EXPECT_FALSE(scene.hornLamps->activeSelf());
    EXPECT_FALSE(scene.state.lanes.carhorns);
}

TEST(HornTest, HonkingWhileTheThrottleIsHeldLeavesTheThrottleHeld) {
    RiderControlScene scene;
    scene.frames(1);
    scene.press("throttle");
    scene.bike->carSpeed = 3.0f;
    scene.press("horn");
    scene.frames(5);
    scene.release("horn");
    scene.frames(5);
    // The throttle adds 0.05 a frame, so ten frames, five with the horn held and five after it,
    // take 3.0 to 3.5. A throttle let go by the horn would fall short.
    EXPECT_NEAR(scene.bike->carSpeed, 3.5f, 1e-3f);
    EXPECT_EQ(scene.plays("horn"), 1);
}

TEST(HornTest, ARemovedHornBehaviourIsNoLongerCalledByItsButton) {
    RiderControlScene scene;
    scene.frames(1);
    // Only the behaviour goes; its button object stays in the scene and can still be pressed.
    scene.horn->gameObject().removeComponent(*scene.horn);
    scene.press("horn");
    scene.frames(1);
    EXPECT_FALSE(scene.state.lanes.carhorns);
}

namespace {

struct LampScene {
    LampScene() { runtime.services().wire({.input = &input}); }
    // The input is declared after the runtime and so destroyed first; unhooking it keeps the
    // services from holding a dead pointer.
    ~LampScene() { runtime.services().useInput(nullptr); }

    Runtime runtime;
    ScriptedInput input{runtime};
    GameObject& lampObject = runtime.createObject("headlight");
    Light& lamp = lampObject.addComponent<Light>();
    car_light_control& control = lampObject.addComponent<car_light_control>();
};

}  // namespace

TEST(CarLightControlTest, QOrTTogglesTheLampDependingOnTheInteriorFlag) {
    struct Case {
        bool interior;
        Key key;
        int presses;
        bool expectedOn;
    };
    const std::vector<Case> cases = {
        {false, Key::Q, 1, true}, {false, Key::Q, 2, false}, {false, Key::T, 1, false},
        {true, Key::T, 1, true},  {true, Key::T, 3, true},   {true, Key::Q, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "interior " << c.interior << ", key " << keyName(c.key) << " x" << c.presses);
        LampScene scene;
        // The lamp starts on so that finding it off after the first tick shows the control at
        // work.
        scene.lamp.setEnabled(true);
        scene.control.interior_light_bool = c.interior;
        scene.runtime.tick(1.0 / 60);
        EXPECT_FALSE(scene.lamp.isOn()) << "switched off at creation";
        // The test sets neither pointer; both end up at the Light on the control's own object.
        EXPECT_EQ(scene.control.light, &scene.lamp);
        EXPECT_EQ(scene.control.interior_light, &scene.lamp);
        for (int i = 0; i < c.presses; ++i) {
            scene.input.tapKey(c.key);
            scene.runtime.tick(1.0 / 60);
            // The second tick separates one tap from the next, so three taps go on, off, on.
            scene.runtime.tick(1.0 / 60);
        }
        EXPECT_EQ(scene.lamp.isOn(), c.expectedOn);
    }
}

TEST(CarLightControlTest, HeldKeyTogglesOnceAndNoInputServiceIsHarmless) {
    LampScene scene;
    scene.runtime.tick(1.0 / 60);
    scene.input.pressKey(Key::Q);
    for (int i = 0; i < 10; ++i) scene.runtime.tick(1.0 / 60);
    // Toggling on every frame would flip the lamp ten times and leave it off.
    EXPECT_TRUE(scene.lamp.isOn());
    scene.runtime.services().useInput(nullptr);
    scene.runtime.tick(1.0 / 60);
    EXPECT_TRUE(scene.lamp.isOn());
}
