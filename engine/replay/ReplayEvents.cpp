/*
 * Decodes a ride's input bytes into events, one per call of next(). Codes that only advance time
 * move the running frame count and yield nothing; the others yield an event stamped with that
 * count. A tilt step is relative to the grid tilt before it, so the stream has to be read from its
 * start, in order. The first problem stops decoding for good, and since next() also returns
 * nothing at a normal end, the caller tells the two apart by problem().
 */
#include "engine/replay/ReplayEvents.h"

#include <cmath>

namespace motolane {

namespace {

// A day of frames at the fastest rate: far beyond any ride, and no frame count overflows.
constexpr std::uint64_t kLongestAdvance = 86400ull * 1000ull;
// In steps of 1/1024 this is a tilt of 1024 either way, and every count up to it converts to float
// exactly.
constexpr std::int64_t kWidestTiltSteps = 1 << 20;

bool reasonableFloat(float value) { return std::isfinite(value) && std::fabs(value) < 1.0e7f; }

}  // namespace

// Keeps only the first reason, and returns false so that a reader can fail and return in one
// statement. The position given is where reading stopped, not where the event began.
bool ReplayEvents::failed(const std::string& why) {
    if (problem_.empty()) problem_ = why + " at byte " + std::to_string(reader_.position());
    return false;
}

std::optional<ReplayEvent> ReplayEvents::next() {
    while (problem_.empty() && !reader_.atEnd()) {
        const std::uint8_t code = reader_.byte();
        ReplayEvent event;
        event.frame = frame_;
        if (code >= ReplayCode::tiltStep) {
            if (!tiltOnGrid_) {
                failed("a tilt step from a tilt off the grid");
                return std::nullopt;
            }
            // 0x80 moves the tilt by -64 steps, 0xC0 by none and 0xFF by +63. The kind stays at
            // the event's default, Tilt.
            tiltSteps_ += (code & 0x7F) - ReplayCode::tiltStepBias;
            if (std::llabs(tiltSteps_) > kWidestTiltSteps) {
                failed("the tilt runs out of range");
                return std::nullopt;
            }
            event.tilt = static_cast<float>(tiltSteps_) / ReplayCode::tiltGridSteps;
            // The event already holds the frame before this increment, so the new tilt belongs to
            // the frame that the byte runs.
            ++frame_;
            return event;
        }
        if (code >= ReplayCode::shortAdvance) {
            // 0x40 adds 1 frame and 0x7F adds 64; the 1 is there because a run of no frames would
            // be wasted.
            frame_ += code - ReplayCode::shortAdvance + 1u;
            continue;
        }
        if (code == ReplayCode::advance) {
            const std::uint64_t frames = reader_.varint();
            if (!reader_.ok() || frames == 0 || frames > kLongestAdvance) {
                failed("a bad frame count");
                return std::nullopt;
            }
            frame_ += frames;
            continue;
        }
        if (!readCode(code, event)) return std::nullopt;
        return event;
    }
    return std::nullopt;
}

bool ReplayEvents::readPointer(ReplayEvent& event) {
    const std::int64_t id = reader_.signedVarint();
    event.at.x = reader_.f32();
    event.at.y = reader_.f32();
    // Checked before the values, because a failed reader hands out zeros that would pass the range
    // checks below.
    if (!reader_.ok()) return failed("the stream ends inside an event");
    // The range is tested on 64 bits, before the cast to int could change the number.
    if (id < -1000000 || id > 1000000) return failed("a bad pointer number");
    if (!reasonableFloat(event.at.x) || !reasonableFloat(event.at.y)) return failed("a bad screen position");
    event.pointer = static_cast<int>(id);
    return true;
}

bool ReplayEvents::readCode(std::uint8_t code, ReplayEvent& event) {
    using Kind = ReplayEvent::Kind;
    switch (code) {
        case ReplayCode::tiltExact:
            event.kind = Kind::Tilt;
            event.tilt = reader_.f32();
            if (!reasonableFloat(event.tilt)) return failed("a bad tilt");
            // An exact tilt has no step count, so tilt steps are refused until a tiltGrid code
            // sets one again.
            tiltOnGrid_ = false;
            break;
        case ReplayCode::tiltGrid:
            event.kind = Kind::Tilt;
            tiltSteps_ = reader_.signedVarint();
            tiltOnGrid_ = true;
            if (std::llabs(tiltSteps_) > kWidestTiltSteps) return failed("the tilt runs out of range");
            event.tilt = static_cast<float>(tiltSteps_) / ReplayCode::tiltGridSteps;
            break;
        case ReplayCode::keyDown:
        case ReplayCode::keyUp: {
            event.kind = code == ReplayCode::keyDown ? Kind::KeyDown : Kind::KeyUp;
            const std::uint64_t key = reader_.varint();
            // Tested before the cast, so no Key outside the known range reaches the event.
            if (key >= keyCount) return failed("an unknown key");
            event.key = static_cast<Key>(key);
            break;
        }
        case ReplayCode::pointerDown:
        case ReplayCode::pointerMove:
        case ReplayCode::pointerUp:
            event.kind = code == ReplayCode::pointerDown   ? Kind::PointerDown
                         : code == ReplayCode::pointerMove ? Kind::PointerMove
                                                           : Kind::PointerUp;
            return readPointer(event);
        case ReplayCode::pressControl:
        case ReplayCode::releasePressed: {
            event.kind = code == ReplayCode::pressControl ? Kind::PressControl : Kind::ReleasePressed;
            const std::int64_t id = reader_.signedVarint();
            if (id < -1000000 || id > 1000000) return failed("a bad pointer number");
            event.pointer = static_cast<int>(id);
            // A name over the limit marks the reader failed, and the check after the switch then
            // refuses the event.
            if (code == ReplayCode::pressControl) event.control = reader_.text(ReplayCode::longestControlName);
            break;
        }
        case ReplayCode::screenSize:
            event.kind = Kind::ScreenSize;
            event.at.x = reader_.f32();
            event.at.y = reader_.f32();
            if (!reasonableFloat(event.at.x) || !reasonableFloat(event.at.y)) return failed("a bad screen size");
            break;
        case ReplayCode::pixelsPerPoint:
            event.kind = Kind::PixelsPerPoint;
            event.pixelsPerPoint = reader_.f32();
            // Written as a negated range so that NaN, which fails both comparisons, is refused
            // too.
            if (!(event.pixelsPerPoint > 0.0f && event.pixelsPerPoint < 1000.0f)) return failed("a bad pixel density");
            break;
        case ReplayCode::deviceTilt:
            event.kind = Kind::DeviceTilt;
            event.tilt = reader_.f32();
            if (!reasonableFloat(event.tilt)) return failed("a bad sensor reading");
            break;
        case ReplayCode::motionSensor: event.kind = Kind::MotionSensor; break;
        case ReplayCode::touchScreen: event.kind = Kind::TouchScreen; break;
        default: return failed("an unknown input code " + std::to_string(code));
    }
    // Catches events cut short whose zero-filled values passed the checks in their case.
    if (!reader_.ok()) return failed("the stream ends inside an event");
    return true;
}

// Decodes the whole stream with a reader of its own and drops the events. An empty result means
// that every byte was accepted, as it is for an empty stream.
std::string ReplayEvents::check(std::span<const std::uint8_t> bytes) {
    ReplayEvents events(bytes);
    while (events.next()) {}
    return events.problem();
}

}  // namespace motolane
