/*
 * Encodes input events into the byte stream that ReplayEvents reads. Each recording call first
 * goes through at(), which writes the frames that have passed, and then adds its own code and
 * fields. A small tilt change is held back so that one byte can carry both the change and one
 * frame of advance; the next recorded event settles it, and finish adds it to its copy.
 */
#include "engine/replay/ReplayRecorder.h"

#include <cmath>
#include <utility>

#include "engine/replay/ByteWriter.h"
#include "engine/replay/FloatBits.h"
#include "engine/replay/ReplayEvent.h"

namespace motolane {

namespace {

// Small enough that every step count converts to a float exactly.
constexpr std::int64_t kWidestTiltSteps = 1 << 20;

// The value in steps of 1/1024 when it is exactly one of them (bit for bit).
std::optional<std::int64_t> gridSteps(float value) {
    if (!std::isfinite(value) || std::fabs(value) * ReplayCode::tiltGridSteps > kWidestTiltSteps) return std::nullopt;
    const auto steps = static_cast<std::int64_t>(std::lround(value * ReplayCode::tiltGridSteps));
    // Only a value that survives the round trip counts: 0.5 gives 512 steps and 0.5 again, while
    // 0.1 gives 102 steps and comes back as 0.099609375.
    const float back = static_cast<float>(steps) / ReplayCode::tiltGridSteps;
    if (floatBits(back) != floatBits(value)) return std::nullopt;
    return steps;
}

}  // namespace

ReplayRecorder::ReplayRecorder(ReplayStart start) : start_(std::move(start)) { events_.reserve(4096); }

void ReplayRecorder::flushTiltStep() {
    if (!pendingStep_) return;
    // Something else follows in the same frame: the step is written on its own.
    ByteWriter out(events_);
    // Written as a whole value, because the one-byte step would also advance the frame. tiltSteps_
    // is set whenever a step is pending, as tilt() sets both.
    out.byte(ReplayCode::tiltGrid);
    out.signedVarint(*tiltSteps_);
    pendingStep_.reset();
}

// Never moves back: an event for an earlier frame is placed in the current one. Going from frame
// 10 to 13 with a step pending, the step's byte covers one frame and a short advance the other
// two.
void ReplayRecorder::at(std::uint64_t frame) {
    if (frame <= frame_) {
        flushTiltStep();
        return;
    }
    std::uint64_t frames = frame - frame_;
    ByteWriter out(events_);
    if (pendingStep_) {
        out.byte(*pendingStep_);
        pendingStep_.reset();
        --frames;
    }
    if (frames > 64) {
        out.byte(ReplayCode::advance);
        out.varint(frames);
    } else if (frames > 0) {
        // An advance of 0 is never written, so 1 to 64 frames map to offsets 0 to 63.
        out.byte(static_cast<std::uint8_t>(ReplayCode::shortAdvance + frames - 1));
    }
    frame_ = frame;
}

ByteWriter ReplayRecorder::event(std::uint64_t frame, std::uint8_t code) {
    at(frame);
    ByteWriter out(events_);
    out.byte(code);
    return out;
}

// Picks the shortest form that restores the value exactly. at() has to run first, since it may
// still write the previous tiltSteps_.
void ReplayRecorder::tilt(std::uint64_t frame, float value) {
    at(frame);
    ByteWriter out(events_);
    const std::optional<std::int64_t> steps = gridSteps(value);
    if (!steps) {
        out.byte(ReplayCode::tiltExact);
        out.f32(value);
    } else if (tiltSteps_ && std::llabs(*steps - *tiltSteps_) < ReplayCode::tiltStepBias) {
        // The bias keeps the offset positive for falling tilts: a change of +3 is stored as
        // tiltStep + tiltStepBias + 3, one of -3 as tiltStep + tiltStepBias - 3.
        pendingStep_ =
            static_cast<std::uint8_t>(ReplayCode::tiltStep + (*steps - *tiltSteps_) + ReplayCode::tiltStepBias);
    } else {
        out.byte(ReplayCode::tiltGrid);
        out.signedVarint(*steps);
    }
    // Empty after an off-grid value, so the next value on the grid is written whole and not as a
    // difference.
    tiltSteps_ = steps;
}

void ReplayRecorder::keyDown(std::uint64_t frame, Key key) {
    ByteWriter out = event(frame, ReplayCode::keyDown);
    out.varint(static_cast<std::uint64_t>(key));
}

void ReplayRecorder::keyUp(std::uint64_t frame, Key key) {
    ByteWriter out = event(frame, ReplayCode::keyUp);
    out.varint(static_cast<std::uint64_t>(key));
}

void ReplayRecorder::pointer(std::uint8_t code, std::uint64_t frame, int pointer, Vec2 position) {
    ByteWriter out = event(frame, code);
    out.signedVarint(pointer);
    out.f32(position.x);
    out.f32(position.y);
}

void ReplayRecorder::pointerDown(std::uint64_t frame, int id, Vec2 position) {
    pointer(ReplayCode::pointerDown, frame, id, position);
}

void ReplayRecorder::pointerMove(std::uint64_t frame, int id, Vec2 position) {
    pointer(ReplayCode::pointerMove, frame, id, position);
}

void ReplayRecorder::pointerUp(std::uint64_t frame, int id, Vec2 position) {
    pointer(ReplayCode::pointerUp, frame, id, position);
}

void ReplayRecorder::pressControl(std::uint64_t frame, int pointer, std::string_view name) {
    ByteWriter out = event(frame, ReplayCode::pressControl);
    out.signedVarint(pointer);
    // Longer names are cut to the limit, not refused.
    out.text(name.substr(0, ReplayCode::longestControlName));
}

void ReplayRecorder::releasePressed(std::uint64_t frame, int pointer) {
    ByteWriter out = event(frame, ReplayCode::releasePressed);
    out.signedVarint(pointer);
}

void ReplayRecorder::screenSize(std::uint64_t frame, Vec2 size) {
    ByteWriter out = event(frame, ReplayCode::screenSize);
    out.f32(size.x);
    out.f32(size.y);
}

void ReplayRecorder::pixelsPerPoint(std::uint64_t frame, float ratio) {
    ByteWriter out = event(frame, ReplayCode::pixelsPerPoint);
    out.f32(ratio);
}

void ReplayRecorder::deviceTilt(std::uint64_t frame, float reading) {
    ByteWriter out = event(frame, ReplayCode::deviceTilt);
    out.f32(reading);
}

void ReplayRecorder::motionSensor(std::uint64_t frame) {
    at(frame);
    events_.push_back(ReplayCode::motionSensor);
}

void ReplayRecorder::touchScreen(std::uint64_t frame) {
    at(frame);
    events_.push_back(ReplayCode::touchScreen);
}

// A pending step goes into the copy only, so the recorder's own state is untouched and recording
// can continue.
Replay ReplayRecorder::finish(std::uint64_t frames) const {
    Replay replay{start_, frames, events_};
    if (pendingStep_) {
        ByteWriter out(replay.events);
        out.byte(ReplayCode::tiltGrid);
        out.signedVarint(*tiltSteps_);
    }
    return replay;
}

}  // namespace motolane
