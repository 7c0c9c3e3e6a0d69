#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/Replay.h"

namespace motolane {

// Keeps the inputs of a ride as they reach the game, stamped with their
// frame. Everything goes to memory, encoded as it comes, so recording never
// waits for anything; the file is written once, from finish().
//
// The input service calls it while one is attached (Input::setRecorder).
class ReplayRecorder {
public:
    explicit ReplayRecorder(ReplayStart start);

    void tilt(std::uint64_t frame, float value);
    void keyDown(std::uint64_t frame, Key key);
    void keyUp(std::uint64_t frame, Key key);
    void pointerDown(std::uint64_t frame, int pointer, Vec2 at);
    void pointerMove(std::uint64_t frame, int pointer, Vec2 at);
    void pointerUp(std::uint64_t frame, int pointer, Vec2 at);
    void pressControl(std::uint64_t frame, int pointer, std::string_view name);
    void releasePressed(std::uint64_t frame, int pointer);
    void screenSize(std::uint64_t frame, Vec2 size);
    void pixelsPerPoint(std::uint64_t frame, float ratio);
    void deviceTilt(std::uint64_t frame, float reading);
    void motionSensor(std::uint64_t frame);
    void touchScreen(std::uint64_t frame);

    // The ride so far, `frames` frames long. Recording may go on after it.
    Replay finish(std::uint64_t frames) const;
    const ReplayStart& start() const { return start_; }
    std::size_t bytes() const { return events_.size(); }

private:
    // Brings the stream to the event's frame before the event's own bytes.
    void at(std::uint64_t frame);
    // Moves to the frame and starts an event with its code; the caller adds its fields.
    ByteWriter event(std::uint64_t frame, std::uint8_t code);
    void flushTiltStep();
    void pointer(std::uint8_t code, std::uint64_t frame, int pointer, Vec2 at);

    ReplayStart start_;
    std::vector<std::uint8_t> events_;
    std::uint64_t frame_ = 1;
    // The last tilt in steps of 1/1024, while it lies on that grid.
    std::optional<std::int64_t> tiltSteps_ = 0;
    // A one-byte step not written yet: it takes the next frame's advance with it.
    std::optional<std::uint8_t> pendingStep_;
};

}  // namespace motolane
