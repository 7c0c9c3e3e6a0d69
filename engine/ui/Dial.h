#pragma once

#include "engine/graphics/Colour.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UIElement.h"

namespace motolane {

// A round gauge on a canvas: a face marked from 0 to maxValue every
// markEvery (numbered every labelEvery), and a needle on `value`. The face
// sweeps clockwise from startAngle to endAngle (degrees, counter-clockwise
// from the right), about a pivot low in its rectangle, so a text can sit
// under the pivot.
class Dial : public UIElement {
public:
    Dial() { raycastTarget = false; }

    float value = 0.0f;
    float maxValue = 250.0f;
    float markEvery = 25.0f;
    float labelEvery = 50.0f;
    // Marks from here on are drawn in the warning colour.
    float redFrom = 200.0f;
    float startAngle = 180.0f;
    float endAngle = 0.0f;
    // The pivot's height as a share of the rectangle's.
    float pivotShare = 0.4f;
    Colour faceColour{0.0f, 0.0f, 0.0f, 0.38f};
    Colour markColour{1.0f, 1.0f, 1.0f, 0.9f};
    Colour warningColour{1.0f, 0.3f, 0.2f, 1.0f};
    Colour needleColour{1.0f, 0.55f, 0.1f, 1.0f};

    // The needle's angle for a value, held to the face's ends.
    float angleOf(float shown) const;
    // Where the pivot is and how long the marks reach, in a screen rectangle.
    Vec2 pivotIn(const Rect& screen) const;
    float radiusIn(const Rect& screen) const;
};

}  // namespace motolane
