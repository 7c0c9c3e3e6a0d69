#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/replay/ReplayEvents.h"
#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiScene.h"

using namespace motolane;
using motolane::testing::UiScene;
using Kind = ReplayEvent::Kind;

namespace {

std::vector<ReplayEvent> eventsOf(const Replay& replay) {
    ReplayEvents events(replay.events);
    std::vector<ReplayEvent> out;
    while (auto event = events.next()) out.push_back(*event);
    return out;
}

class InputRecording : public ::testing::Test, protected UiScene {
protected:
    InputRecording() { input.setRecorder(&recorder); }
    ~InputRecording() override { input.setRecorder(nullptr); }
    ReplayRecorder recorder{{}};
};

// The input keeps only what changes what the game reads, each with the frame
// it belongs to: a repeated key, an unchanged tilt or a move of a pointer
// that is not down say nothing.
TEST_F(InputRecording, KeepsWhatChangesAndStampsItsFrame) {
    frames(2);
    input.pressKey(Key::Q);
    input.pressKey(Key::Q);
    input.setAccelerationX(0.5f);
    input.setAccelerationX(0.5f);
    input.pointerMove({5.0f, 5.0f}, 3);
    frames(1);
    input.releaseKey(Key::Q);
    input.setScreenSize(Input::defaultScreenSize);
    input.setScreenSize({390.0f, 844.0f});
    const std::vector<ReplayEvent> events = eventsOf(recorder.finish(3));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::KeyDown);
    EXPECT_EQ(events[0].frame, 3u);
    EXPECT_EQ(events[1].kind, Kind::Tilt);
    EXPECT_EQ(events[2].kind, Kind::KeyUp);
    EXPECT_EQ(events[2].frame, 4u);
    EXPECT_EQ(events[3].kind, Kind::ScreenSize);
}

// A sensor that reads every frame costs nothing until a click reads it; then
// the reading comes before the click, so a re-ride has it when the click's
// handler asks.
TEST_F(InputRecording, TheSensorIsKeptWhereItIsReadAndBeforeTheEventThatReadIt) {
    auto& calibrate = add<Button>("calibrate", at({0, 0}, {100, 100}));
    float heard = -1.0f;
    calibrate.onClick([&](const std::string&) { heard = input.deviceTilt(); });
    for (int i = 1; i <= 30; ++i) {
        input.setDeviceTilt(0.01f * static_cast<float>(i), true);
        frames(1);
    }
    input.tapControl("calibrate");
    const Replay replay = recorder.finish(runtime.frameCount());
    const std::vector<ReplayEvent> events = eventsOf(replay);
    ASSERT_EQ(events.size(), 4u);
    // The click comes with the finger's lifting, so the reading goes just before that.
    EXPECT_EQ(events[0].kind, Kind::MotionSensor);
    EXPECT_EQ(events[1].kind, Kind::PointerDown);
    EXPECT_EQ(events[2].kind, Kind::DeviceTilt);
    EXPECT_EQ(events[2].tilt, 0.01f * 30);
    EXPECT_EQ(events[3].kind, Kind::PointerUp);

    UiScene again;
    auto& button = again.add<Button>("calibrate", at({0, 0}, {100, 100}));
    float reheard = -1.0f;
    button.onClick([&](const std::string&) { reheard = again.input.deviceTilt(); });
    ReplayPlayer player(replay.events);
    for (int i = 0; i <= 30; ++i) {
        player.feed(again.input);
        if (i < 30) again.frames(1);
    }
    EXPECT_EQ(heard, 0.01f * 30);
    EXPECT_EQ(reheard, heard);
    EXPECT_TRUE(again.input.motionSensor());
}

}  // namespace
