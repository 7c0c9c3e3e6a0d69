/*
 * Feeds key and gamepad events to the keyboard controls and checks what comes out at the other
 * end: the tilt reading, the keys the input reports, and presses and clicks on real buttons in a
 * small canvas. Events go in first, then a simulated frame updates the controls and ticks the
 * runtime, and the button callbacks count what reached them. Time is passed in by hand, so the
 * tilt ramp can be checked to exact values. The fixture's input is wired into the runtime's
 * services and must be unhooked before it is destroyed.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/ControlTable.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/common/KeyboardControls.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

// The race HUD's controls: throttle, brake and horn that count presses and
// releases, view and pause buttons that count clicks, and a pause panel with
// its resume button that the pause button shows and resume hides.
class KeyboardControlsTest : public ::testing::Test {
protected:
    KeyboardControlsTest() {
        runtime.services().wire({.input = &input});
        canvas.addComponent<Canvas>();
        for (const char* name : {"throttle", "brake", "horn"}) {
            Button& b = button(name, canvas);
            // The name is captured as a pointer, which stays valid because it points at a string
            // literal.
            b.onPointerDown([this, name](const PointerEvent&) { ++downs[name]; });
            b.onPointerUp([this, name](const PointerEvent&) { ++ups[name]; });
        }
        button("view", canvas).onClick([this](const std::string& n) { ++clicks[n]; });
        button("pause", canvas).onClick([this](const std::string& n) {
            ++clicks[n];
            pausePanel.setActive(true);
        });
        button("resume", pausePanel).onClick([this](const std::string& n) {
            ++clicks[n];
            pausePanel.setActive(false);
        });
        // Starts hidden, so the first Escape finds the pause button and not resume.
        pausePanel.setActive(false);
    }
    // The input is declared after the runtime and so destroyed before it; unhooking it here keeps
    // the runtime from holding a dangling pointer.
    ~KeyboardControlsTest() override { runtime.services().useInput(nullptr); }

    Button& button(const std::string& name, GameObject& parent) {
        GameObject& o = runtime.createObject(name, &parent);
        auto& b = o.addComponent<Button>();
        // Places the buttons 110 apart at x 0, 110, 220 and so on, so that 100-wide buttons do not
        // overlap and a pointer on one cannot hit its neighbour.
        b.rect = RectLayout::anchored({0, 0}, {static_cast<float>(next_ * 110), 10}, {100, 100}, {0, 0});
        ++next_;
        return b;
    }

    // One frame as the desktop loop runs it.
    void frameWith(double seconds = frame) {
        controls.update(seconds);
        runtime.tick(seconds);
    }

    // Declaration order matters: the input and both objects are built from the runtime, and the
    // panel takes the canvas as its parent.
    Runtime runtime;
    Input input{runtime};
    KeyboardControls controls{input, controlTable()};
    GameObject& canvas = runtime.createObject("canvas");
    GameObject& pausePanel = runtime.createObject("pausepanel", &canvas);
    // Counts by control name; reading a name that was never counted gives 0.
    std::map<std::string, int> downs;
    std::map<std::string, int> ups;
    std::map<std::string, int> clicks;
    int next_ = 0;
};

}  // namespace

TEST_F(KeyboardControlsTest, HoldingATiltKeyRampsTheAccelerometerAndLettingGoBringsItBack) {
    controls.keyDown(Key::Right);
    frameWith(0.1);
    // The reading moves 3 per second: 0.1 s gives 0.3 and 0.2 s more gives 0.9. The next 0.2 s
    // would reach 1.5 but stops at 1.
    EXPECT_NEAR(input.accelerationX(), 0.3f, 1e-5f);
    frameWith(0.2);
    EXPECT_NEAR(input.accelerationX(), 0.9f, 1e-5f);
    frameWith(0.2);
    EXPECT_FLOAT_EQ(input.accelerationX(), 1.0f);
    controls.keyUp(Key::Right);
    frameWith(0.1);
    // Letting go eases back at the same rate, 1.0 - 0.3 = 0.7; half a second of the opposite key
    // then gives 0.7 - 1.5 = -0.8.
    EXPECT_NEAR(input.accelerationX(), 0.7f, 1e-5f);
    controls.keyDown(Key::A);
    frameWith(0.5);
    EXPECT_NEAR(input.accelerationX(), -0.8f, 1e-5f);
    // Both ways at once cancel out.
    controls.keyDown(Key::D);
    frameWith(1.0);
    EXPECT_FLOAT_EQ(input.accelerationX(), 0.0f);
}

struct HeldKeyCase {
    Key key;
    const char* control;
};

class HeldKeys : public KeyboardControlsTest, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(HeldKeys, HoldTheirOnScreenControlLikeAFinger) {
    const auto [key, control] = GetParam();
    controls.keyDown(key);
    frameWith();
    // A second frame with the key still down must not press the control again.
    frameWith();
    EXPECT_EQ(downs[control], 1);
    EXPECT_EQ(ups[control], 0);
    EXPECT_TRUE(controls.holds(control));
    controls.keyUp(key);
    frameWith();
    EXPECT_EQ(ups[control], 1);
    EXPECT_FALSE(controls.holds(control));
    // The sum over the three controls shows that the key pressed its own control and neither of
    // the others.
    EXPECT_EQ(downs["throttle"] + downs["brake"] + downs["horn"], 1);
}

INSTANTIATE_TEST_SUITE_P(KeyboardControls, HeldKeys,
                         ::testing::Values(HeldKeyCase{Key::Up, "throttle"}, HeldKeyCase{Key::W, "throttle"},
                                           HeldKeyCase{Key::Down, "brake"}, HeldKeyCase{Key::S, "brake"},
                                           HeldKeyCase{Key::Space, "horn"}, HeldKeyCase{Key::H, "horn"}));

TEST_F(KeyboardControlsTest, ThrottleAndHornAreHeldTogether) {
    controls.keyDown(Key::Up);
    frameWith();
    controls.keyDown(Key::Space);
    frameWith();
    controls.keyUp(Key::Space);
    frameWith();
    // Releasing the horn must leave the throttle's press alone, so the two are held independently.
    EXPECT_TRUE(controls.holds("throttle"));
    EXPECT_EQ(downs["horn"], 1);
    EXPECT_EQ(ups["horn"], 1);
    EXPECT_EQ(ups["throttle"], 0);
}

TEST_F(KeyboardControlsTest, AKeyHeldBeforeItsControlShowsPressesItOnceItDoes) {
    runtime.find("throttle")->setActive(false);
    controls.keyDown(Key::Up);
    frameWith();
    EXPECT_EQ(downs["throttle"], 0);
    runtime.find("canvas")->findChild("throttle")->setActive(true);
    // No new key event is sent here: the key that is still held presses the control once it is
    // active.
    frameWith();
    EXPECT_EQ(downs["throttle"], 1);
}

TEST_F(KeyboardControlsTest, CClicksViewOncePerPress) {
    controls.keyDown(Key::C);
    frameWith();
    controls.keyDown(Key::C);  // a repeat while held
    frameWith();
    frameWith();
    EXPECT_EQ(clicks["view"], 1);
    // A release in between makes the next key down a new press, so the count goes from 1 to 2.
    controls.keyUp(Key::C);
    frameWith();
    controls.keyDown(Key::C);
    frameWith();
    frameWith();
    EXPECT_EQ(clicks["view"], 2);
}

TEST_F(KeyboardControlsTest, EscapePausesAndThenResumes) {
    controls.keyDown(Key::Escape);
    // Down and up arrive before any frame runs, so a tap shorter than a frame must still click.
    controls.keyUp(Key::Escape);
    frameWith();
    frameWith();
    EXPECT_EQ(clicks["pause"], 1);
    EXPECT_TRUE(pausePanel.activeSelf());
    controls.keyDown(Key::Escape);
    // The same key now goes to resume, since the panel is showing; the pause count must stay at 1.
    controls.keyUp(Key::Escape);
    frameWith();
    frameWith();
    EXPECT_EQ(clicks["resume"], 1);
    EXPECT_EQ(clicks["pause"], 1);
    EXPECT_FALSE(pausePanel.activeSelf());
}

// A script feeds the input service directly, in play as in sim.
TEST_F(KeyboardControlsTest, KeysTappedIntoTheInputClickTheirButtonsToo) {
    ScriptedInput scripted(runtime);
    // The runtime and a second set of controls both use the scripted input, and no key is passed
    // to the controls directly.
    runtime.services().wire({.input = &scripted});
    KeyboardControls desk(scripted, controlTable());
    // The second Escape comes while the panel is open, so the three taps click view, pause and
    // resume once each.
    for (Key key : {Key::C, Key::Escape, Key::Escape}) {
        scripted.tapKey(key);
        for (int i = 0; i < 2; ++i) {
            desk.update(frame);
            runtime.tick(frame);
        }
    }
    EXPECT_EQ(clicks["view"], 1);
    EXPECT_EQ(clicks["pause"], 1);
    EXPECT_EQ(clicks["resume"], 1);
    // Puts the fixture's input back before the scripted one goes out of scope.
    runtime.services().wire({.input = &input});
}

TEST_F(KeyboardControlsTest, ATiltSetOnTheInputHoldsUntilTheKeysSteer) {
    input.setAccelerationX(0.4f);
    // Half a second without a tilt key must not ease the reading back to 0.
    for (int i = 0; i < 30; ++i) frameWith();
    EXPECT_FLOAT_EQ(input.accelerationX(), 0.4f);
    // The keys take over from where the reading stands, and give it back at 0.
    controls.keyDown(Key::Right);
    frameWith(0.1);
    // The ramp starts at the 0.4 already there and adds 0.3, where a start from 0 would give 0.3.
    EXPECT_NEAR(input.accelerationX(), 0.7f, 1e-5f);
    controls.keyUp(Key::Right);
    frameWith(1.0);
    EXPECT_FLOAT_EQ(input.accelerationX(), 0.0f);
    input.setAccelerationX(-0.25f);
    frameWith();
    EXPECT_FLOAT_EQ(input.accelerationX(), -0.25f);
}

TEST_F(KeyboardControlsTest, KeysReachTheGameAsKeysThatWentDownThisFrame) {
    controls.keyDown(Key::Q);
    frameWith();
    EXPECT_TRUE(input.keyDown(Key::Q));
    // The next frame clears the went-down mark but the key still counts as held.
    frameWith();
    EXPECT_FALSE(input.keyDown(Key::Q));
    EXPECT_TRUE(input.keyHeld(Key::Q));
    controls.keyUp(Key::Q);
    controls.keyDown(Key::T);
    // One frame carries both edges, the release of Q and the press of T.
    frameWith();
    EXPECT_TRUE(input.keyDown(Key::T));
    EXPECT_TRUE(input.keyUp(Key::Q));
}

TEST_F(KeyboardControlsTest, AGamepadSteersWithItsStickAndRidesWithItsTriggers) {
    GamepadState pad;
    pad.connected = true;
    pad.leftX = -0.6f;
    pad.rightTrigger = 0.8f;
    controls.setGamepad(pad);
    frameWith();
    // The stick sets the tilt directly: after one frame of 1/60 s the ramp would have got no
    // further than 0.05.
    EXPECT_FLOAT_EQ(input.accelerationX(), -0.6f);
    EXPECT_TRUE(controls.holds("throttle"));
    // Inside the dead zone the keyboard's ramp takes over again.
    pad.leftX = 0.1f;
    pad.rightTrigger = 0.0f;
    pad.leftTrigger = 1.0f;
    controls.setGamepad(pad);
    frameWith(0.1);
    // The ramp goes on from the stick's last value, -0.6 + 0.3 = -0.3, with no jump to 0.
    EXPECT_NEAR(input.accelerationX(), -0.3f, 1e-5f);
    EXPECT_FALSE(controls.holds("throttle"));
    EXPECT_TRUE(controls.holds("brake"));
    pad.start = true;
    controls.setGamepad(pad);
    // The same pad state is sent twice, as when the button stays down, and must click pause once.
    // No frame runs before the check.
    controls.setGamepad(pad);
    EXPECT_EQ(clicks["pause"], 1);
}

// A film takes the keyboard: what the keys held lets go at once, with the
// keys themselves, and nothing comes back down until a key is pressed again.
TEST_F(KeyboardControlsTest, ReleaseAllLetsGoOfTheKeysAndTheControlsTheyHold) {
    controls.keyDown(Key::Up);
    controls.keyDown(Key::Space);
    controls.keyDown(Key::Left);
    frameWith();
    ASSERT_TRUE(controls.holds("throttle"));
    ASSERT_TRUE(controls.holds("horn"));
    controls.releaseAll();
    // Checked with no frame in between, so the releases have to happen inside releaseAll itself.
    EXPECT_EQ(input.keysHeld(), 0u);
    EXPECT_FALSE(controls.holds("throttle"));
    EXPECT_FALSE(controls.holds("horn"));
    EXPECT_EQ(ups["throttle"], 1);
    EXPECT_EQ(ups["horn"], 1);
    EXPECT_EQ(input.ui().pointersDown(), 0u);
    // Left was held for one frame, a tilt of about -0.05, which these 30 frames have ample time to
    // ease back.
    for (int i = 0; i < 30; ++i) frameWith();
    EXPECT_EQ(downs["throttle"], 1);
    EXPECT_EQ(clicks["view"] + clicks["pause"], 0);
    // The tilt the held key gave eases back as after a release.
    EXPECT_EQ(controls.tilt(), 0.0f);
    // No key up was sent for Up, so this counts as a new press because releaseAll let go of the
    // key.
    controls.keyDown(Key::Up);
    frameWith();
    EXPECT_EQ(downs["throttle"], 2);
}
