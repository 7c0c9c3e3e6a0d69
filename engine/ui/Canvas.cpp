/*
 * Derives the canvas's scale and size from the screen the input service reports. Nothing is cached
 * here, so a resized screen or a changed field shows in the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace motolane {

Vec2 Canvas::screenSize() const {
    if (const Input* input = runtime().services().input()) return input->screenSize();
    return referenceResolution;
}

float Canvas::scaleFactorFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
    // Zero sizes have no usable logarithm, and size() divides by this result.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms keeps a screen twice as wide and half as high at scale 1 for match 0.5.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // A 2560x720 screen on a 1280x720 reference has logarithms 1 and 0; match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactorFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight, float minimumPixelsPerUnit) {
    return std::max(scaleFactorFor(screen, reference, matchWidthOrHeight), minimumPixelsPerUnit);
}

float Canvas::scaleFactor() const {
    const Input* input = runtime().services().input();
    const float pixelsPerPoint = input != nullptr ? input->pixelsPerPoint() : 1.0f;
    return scaleFactorFor(screenSize(), referenceResolution, matchWidthOrHeight, minimumPointsPerUnit * pixelsPerPoint);
}

// A 640x360 screen held at scale 0.8 by the minimum gives 800x450, not the 1280x720 reference.
Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

}  // namespace motolane
