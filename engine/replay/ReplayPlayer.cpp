/*
 * Plays an input stream back by keeping one decoded event in hand. Each feed applies that event
 * while it is due and fetches the next, so an event for a later frame simply waits for a later
 * call. Once no event is left, feed does nothing.
 */
#include "engine/replay/ReplayPlayer.h"

#include "engine/input/Input.h"

namespace motolane {

void ReplayPlayer::feed(Input& input) {
    // With 5 as the coming frame, events stamped 3 and 5 are applied in stream order and one
    // stamped 7 stays pending.
    const std::uint64_t frame = input.comingFrame();
    // Events stamped with an earlier frame were fed late by the ride itself;
    // they are played now, as they came.
    while (pending_ && pending_->frame <= frame) {
        apply(*pending_, input);
        pending_ = events_.next();
    }
}

void ReplayPlayer::apply(const ReplayEvent& event, Input& input) {
    using Kind = ReplayEvent::Kind;
    switch (event.kind) {
        case Kind::Tilt: input.setAccelerationX(event.tilt); break;
        case Kind::KeyDown: input.pressKey(event.key); break;
        case Kind::KeyUp: input.releaseKey(event.key); break;
        case Kind::PointerDown: input.ui().pointerDown(event.pointer, event.at); break;
        case Kind::PointerMove: input.ui().pointerMove(event.pointer, event.at); break;
        case Kind::PointerUp: input.ui().pointerUp(event.pointer, event.at); break;
        case Kind::PressControl: input.ui().pressElement(event.pointer, event.control); break;
        case Kind::ReleasePressed: input.ui().releaseOnPressed(event.pointer); break;
        case Kind::ScreenSize: input.setScreenSize(event.at); break;
        case Kind::PixelsPerPoint: input.setPixelsPerPoint(event.pixelsPerPoint); break;
        case Kind::DeviceTilt: input.setDeviceTilt(event.tilt, false); break;
        // The event carries no value of its own, so the input's present sensor reading is passed
        // on.
        case Kind::MotionSensor: input.setDeviceTilt(input.sensorReading(), true); break;
        case Kind::TouchScreen: input.noteTouchScreen(); break;
    }
}

}  // namespace motolane
