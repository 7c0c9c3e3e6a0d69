#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace motolane {

// One input a ride received, stamped with the frame it belongs to (the
// runtime's count during that frame, from 1).
struct ReplayEvent {
    enum class Kind : std::uint8_t {
        Tilt,
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        PressControl,
        ReleasePressed,
        ScreenSize,
        PixelsPerPoint,
        DeviceTilt,
        MotionSensor,
        TouchScreen,
    };

    std::uint64_t frame = 1;
    Kind kind = Kind::Tilt;
    float tilt = 0.0f;
    Key key = Key::A;
    int pointer = 0;
    // A pointer's position, or the screen's size.
    Vec2 at{};
    float pixelsPerPoint = 1.0f;
    std::string control;
};

// The codes of the encoded stream. A byte from 0x40 to 0x7F runs 1 to 64
// frames; a byte from 0x80 moves the tilt by (byte & 0x7F) - 64 steps of
// 1/1024 and runs one frame, so a phone held in the hand costs one byte a frame.
namespace ReplayCode {
inline constexpr std::uint8_t advance = 0x01;    // varint frames
inline constexpr std::uint8_t tiltExact = 0x02;  // f32
inline constexpr std::uint8_t tiltGrid = 0x03;   // signed varint steps of 1/1024
inline constexpr std::uint8_t keyDown = 0x04;    // varint key
inline constexpr std::uint8_t keyUp = 0x05;
inline constexpr std::uint8_t pointerDown = 0x06;  // signed varint id, f32 x, f32 y
inline constexpr std::uint8_t pointerMove = 0x07;
inline constexpr std::uint8_t pointerUp = 0x08;
inline constexpr std::uint8_t pressControl = 0x09;    // signed varint id, text
inline constexpr std::uint8_t releasePressed = 0x0A;  // signed varint id
inline constexpr std::uint8_t screenSize = 0x0B;      // f32 width, f32 height
inline constexpr std::uint8_t pixelsPerPoint = 0x0C;  // f32
inline constexpr std::uint8_t deviceTilt = 0x0D;      // f32: the sensor's reading, where the rules read it
inline constexpr std::uint8_t motionSensor = 0x0E;    // a motion sensor answered
inline constexpr std::uint8_t touchScreen = 0x0F;     // a finger touched the screen
inline constexpr std::uint8_t shortAdvance = 0x40;
inline constexpr std::uint8_t tiltStep = 0x80;
inline constexpr int tiltGridSteps = 1024;
inline constexpr int tiltStepBias = 64;
inline constexpr std::size_t longestControlName = 256;
}  // namespace ReplayCode

}  // namespace motolane
