#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace motolane {

// Where an element sits inside its parent's rectangle, in canvas pixels.
// The anchors mark a region of the parent (0..1 on each axis, (0, 0) the
// lower-left corner); sizeDelta is how much larger than that region the element
// is, and anchoredPosition moves its pivot away from the pivot's point in the
// region. Equal anchors give a fixed-size element; anchors (0, 0) and (1, 1)
// with a zero sizeDelta fill the parent.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    // Fills the parent, with each edge moved inwards or outwards by the offsets.
    static RectLayout stretched(Vec2 offsetMin = {}, Vec2 offsetMax = {});
    // A fixed size whose pivot sits at position from the anchor point of the parent.
    static RectLayout anchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});

    // Distances of the lower-left and upper-right corners from the anchor region's.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 lowerLeft, Vec2 upperRight);

    Rect resolve(const Rect& parent) const;
};

}  // namespace motolane
