/*
 * Drives the input system through direct key calls and through text commands, then checks what a
 * game would see. Key events are queued between frames and observed by a behaviour once per frame;
 * script lines act on live UI controls and return an empty string on success or a message naming
 * the fault. The control checks build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiScene.h"

using namespace motolane;
using motolane::testing::UiScene;

namespace {

// Notes, every frame, which of a few keys the game would see going down.
class KeyWatcher : public Behaviour {
public:
    // Adds one line per frame, empty when nothing happened, so an entry's index is also its frame
    // number. Within a line the order is fixed: by key, then down, up, held.
    void update() override {
        const Input& input = *runtime().services().input();
        std::string line;
        for (Key key : {Key::Q, Key::Space, Key::Escape}) {
            if (input.keyDown(key)) line += std::string(keyName(key)) + " down ";
            if (input.keyUp(key)) line += std::string(keyName(key)) + " up ";
            if (input.keyHeld(key)) line += std::string(keyName(key)) + " held ";
        }
        frames.push_back(line);
    }
    std::vector<std::string> frames;
};

class ScriptedInputTest : public ::testing::Test, protected UiScene {
protected:
    KeyWatcher& watcher = runtime.createObject("watcher").addComponent<KeyWatcher>();
};

TEST_F(ScriptedInputTest, KeyGoesDownForExactlyTheNextFrame) {
    frames(1);
    input.pressKey(Key::Q);
    input.pressKey(Key::Q);  // a repeat from the keyboard is no new press
    frames(2);
    input.releaseKey(Key::Q);
    input.tapKey(Key::Space);
    frames(2);
    // A tap reports down and up in the same frame and never held, while the released Q shows only
    // its up.
    EXPECT_EQ(watcher.frames,
              (std::vector<std::string>{"", "Q down Q held ", "Q held ", "Q up Space down Space up ", ""}));
}

TEST_F(ScriptedInputTest, ScriptLinesActOrSayWhatIsWrong) {
    Button& throttle = add<Button>("throttle", at({1000, 50}, {150, 150}));
    std::vector<std::string> clicks;
    throttle.onClick([&clicks](const std::string& name) { clicks.push_back(name); });
    Slider& density = add<Slider>("traffic density", at({100, 100}, {400, 40}));
    density.setRange(0, 100);

    EXPECT_EQ(input.perform("tilt -0.5"), "");
    EXPECT_FLOAT_EQ(input.accelerationX(), -0.5f);
    EXPECT_EQ(input.perform("press throttle"), "");
    EXPECT_TRUE(throttle.isPressed());
    // Extra spaces around and between the words are ignored.
    EXPECT_EQ(input.perform("  release   throttle "), "");
    EXPECT_FALSE(throttle.isPressed());
    EXPECT_EQ(input.perform("click throttle"), "");
    EXPECT_EQ(clicks, (std::vector<std::string>{"throttle", "throttle"}));
    // The name may hold spaces, since the numbers are the last two words. The drag adds 100 of 400
    // units of width, a quarter of the range: 50 + 25 = 75.
    EXPECT_EQ(input.perform("drag traffic density 100 0"), "");
    EXPECT_FLOAT_EQ(density.value(), 75);  // from its centre, a quarter of the track on
    EXPECT_EQ(input.perform("down 1050 100"), "");
    EXPECT_TRUE(throttle.isPressed());
    // Lifting away from the button ends the press without a click, so the release in the table
    // below finds nothing pressed.
    EXPECT_EQ(input.perform("up 10 10"), "");
    EXPECT_EQ(input.perform("keydown escape"), "");
    frames(1);
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_EQ(input.perform("key F11"), "");

    const struct {
        const char* line;
        const char* error;
    } faults[] = {
        {"press horn", "no active control named \"horn\""},
        {"release throttle", "control \"throttle\" is not pressed"},
        {"press", "press needs a control name"},
        {"drag throttle ten 0", "drag needs a control name and two numbers"},
        {"tilt left", "tilt needs a number, not \"left\""},
        {"key Bogus", "unknown key \"Bogus\""},
        {"down 5", "down needs two numbers, x and y"},
        {"jump", "unknown input action \"jump\""},
    };
    for (const auto& f : faults) EXPECT_EQ(input.perform(f.line), f.error) << f.line;
    // Neither the drag, the lift outside nor the faulty lines added a click.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(KeyNames, EveryKeyHasANameThatReadsBack) {
    for (std::size_t i = 0; i < keyCount; ++i) {
        const Key key = static_cast<Key>(i);
        ASSERT_FALSE(keyName(key).empty()) << i;
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
    // Reading a name ignores case; the empty name matches no key.
    EXPECT_EQ(keyFromName("space"), Key::Space);
    EXPECT_EQ(keyFromName("f11"), Key::F11);
    EXPECT_EQ(keyFromName(""), std::nullopt);
}

}  // namespace
