#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ReferenceCanvas.h"

namespace motolane {

// The root of a UI: its elements are laid out in canvas pixels, a space the
// size of the reference resolution scaled to the screen. The scale matches the
// screen's width (matchWidthOrHeight 0), its height (1) or a blend of both on a
// logarithmic scale, so on a screen of the reference's shape the canvas is
// exactly the reference resolution. Both spaces have their origin at the
// lower-left corner, y up.
class Canvas : public Component {
public:
    Vec2 referenceResolution = referenceCanvasSize;
    float matchWidthOrHeight = 0.0f;
    // The smallest a canvas pixel may be drawn, in points: on a small screen
    // the canvas grows smaller than the reference instead of shrinking what is
    // on it below what a finger can hit and an eye can read. 0 lets it shrink.
    float minimumPointsPerUnit = 0.0f;
    // Canvases with a higher order are drawn later and hit first.
    int sortOrder = 0;

    // The screen size of the input service, or the reference resolution without one.
    Vec2 screenSize() const;
    // Screen pixels per canvas pixel.
    float scaleFactor() const;
    static float scaleFactorFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);
    // As above, never below `minimumPixelsPerUnit` (screen pixels).
    static float scaleFactorFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight, float minimumPixelsPerUnit);
    Vec2 size() const;
    Rect rect() const { return {{0.0f, 0.0f}, size()}; }

    Vec2 screenToCanvas(Vec2 screenPoint) const { return screenPoint / scaleFactor(); }
    Vec2 canvasToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
};

}  // namespace motolane
