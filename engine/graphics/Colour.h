#pragma once

namespace motolane {

// A colour as the renderer takes it: red, green, blue and opacity, each 0 to 1.
struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Colour white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Colour black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Colour clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    constexpr bool operator==(const Colour&) const = default;
};

}  // namespace motolane
