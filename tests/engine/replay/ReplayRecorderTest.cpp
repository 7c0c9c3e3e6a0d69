/*
 * Records input through the recorder, reads the finished event stream back and compares it with
 * what went in: exact tilt bits, order across kinds of event, and size over a long ride. The
 * stream is read one event after another, so a fault in an early event would also show in the
 * later ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "engine/replay/FloatBits.h"

#include "engine/replay/ReplayEvents.h"
#include "engine/replay/ReplayRecorder.h"

namespace {

using namespace motolane;
using Kind = ReplayEvent::Kind;

std::vector<ReplayEvent> eventsOf(const Replay& replay) {
    ReplayEvents events(replay.events);
    std::vector<ReplayEvent> out;
    while (auto event = events.next()) out.push_back(*event);
    // The loop ends when no event comes back, which alone does not tell a finished stream from a
    // broken one; an empty problem text does.
    EXPECT_EQ(events.problem(), "");
    return out;
}

// Tilts on and off the grid, steps small and large, several in a frame and
// long gaps: each reads back bit for bit, at its frame.
TEST(ReplayRecorder, EveryTiltReadsBackExactlyAtItsFrame) {
    // The grid is steps of 1/1024: 63.0f / 1024 lies on it, while 0.1f would be 102.4 steps and
    // lies off it. Neighbouring values differ, and the count below expects one event for each
    // entry.
    const struct {
        std::uint64_t frame;
        float tilt;
    } tilts[] = {{1, 0.5f},     {2, 0.5f + 3.0f / 1024},
                 {3, -0.0f},    {3, 0.1f},
                 {4, 0.0f},     {5, 63.0f / 1024},
                 {6, 0.0f},     {7, -8.0f},
                 {8, 8.0f},     {8, 7.0f},
                 {200, 1.0f},   {201, 1.0f - 1.0f / 1024},
                 {90000, 0.3f}, {90001, 0.25f}};
    ReplayRecorder recorder({});
    for (const auto& t : tilts) recorder.tilt(t.frame, t.tilt);
    const std::vector<ReplayEvent> events = eventsOf(recorder.finish(90001));
    ASSERT_EQ(events.size(), std::size(tilts));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, Kind::Tilt);
        EXPECT_EQ(events[i].frame, tilts[i].frame) << i;
        // Bits are compared because -0.0f == 0.0f holds, so a lost sign would pass a plain float
        // comparison.
        EXPECT_EQ(floatBits(events[i].tilt), floatBits(tilts[i].tilt)) << i;
    }
}

// Three kinds of event share frame 1, so their order has to come from the stream itself and not
// from the frame numbers.
TEST(ReplayRecorder, KeysPointersAndControlsKeepTheirOrder) {
    ReplayRecorder recorder({});
    recorder.keyDown(1, Key::T);
    recorder.pressControl(1, 2, "throttle");
    recorder.tilt(1, 0.25f);
    recorder.pointerDown(5, -1, {1.5f, 2.5f});
    recorder.pointerMove(5, -1, {3.0f, 4.0f});
    recorder.pointerUp(6, -1, {3.0f, 4.0f});
    recorder.releasePressed(7, 2);
    recorder.keyUp(7, Key::T);
    recorder.screenSize(8, {390.0f, 844.0f});
    recorder.pixelsPerPoint(8, 2.5f);
    recorder.deviceTilt(9, 0.125f);
    recorder.motionSensor(9);
    recorder.touchScreen(10);
    const std::vector<ReplayEvent> events = eventsOf(recorder.finish(8));
    const std::vector<Kind> kinds{Kind::KeyDown,     Kind::PressControl,   Kind::Tilt,           Kind::PointerDown,
                                  Kind::PointerMove, Kind::PointerUp,      Kind::ReleasePressed, Kind::KeyUp,
                                  Kind::ScreenSize,  Kind::PixelsPerPoint, Kind::DeviceTilt,     Kind::MotionSensor,
                                  Kind::TouchScreen};
    ASSERT_EQ(events.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(events[i].kind, kinds[i]) << i;
    EXPECT_EQ(events[0].key, Key::T);
    EXPECT_EQ(events[1].control, "throttle");
    EXPECT_EQ(events[1].pointer, 2);
    EXPECT_EQ(events[3].pointer, -1);
    EXPECT_EQ(events[4].at, (Vec2{3.0f, 4.0f}));
    EXPECT_EQ(events[5].frame, 6u);
    // Screen sizes travel in the same field as pointer positions, and device tilts in the same one
    // as plain tilts, so a reader must look at the kind first.
    EXPECT_EQ(events[8].at, (Vec2{390.0f, 844.0f}));
    EXPECT_EQ(events[9].pixelsPerPoint, 2.5f);
    EXPECT_EQ(events[10].tilt, 0.125f);
    EXPECT_EQ(events[12].frame, 10u);
}

// Ten minutes of a phone in the hand, its tilt changing every frame.
TEST(ReplayRecorder, TenMinutesOfPhoneTiltStayUnderFiftyKilobytes) {
    ReplayRecorder recorder({});
    const std::uint64_t frames = 10 * 60 * 60;
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
        const double t = static_cast<double>(frame) / 60.0;
        // The unrounded tilt changes by at most about 0.015 a frame, some 15 steps of 1/1024, so
        // the size limit rests on small steps being stored compactly.
        const float raw = static_cast<float>(0.6 * std::sin(t * 0.9) + 0.05 * std::sin(t * 7.0));
        recorder.tilt(frame, std::round(raw * 1024.0f) / 1024.0f);
        if (frame % 300 == 0) recorder.pressControl(frame, 1, "throttle");
        if (frame % 300 == 150) recorder.releasePressed(frame, 1);
    }
    const Replay replay = recorder.finish(frames);
    EXPECT_LT(replay.events.size(), 50u * 1024u);
    // 36000 tilts plus 120 presses and 120 releases make 36240 events, so the limit of 51200 bytes
    // leaves about 1.4 bytes for each.
    EXPECT_EQ(eventsOf(replay).size(), frames + frames / 300 * 2);
}

}  // namespace
