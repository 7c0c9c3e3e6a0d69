/*
 * Converts between two descriptions of an element's place, pivot position with size and corner
 * offsets from the anchor region; resolve adds the offsets to that region to get the final
 * rectangle.
 */
#include "engine/ui/RectLayout.h"

namespace motolane {

RectLayout RectLayout::stretched(Vec2 offsetMin, Vec2 offsetMax) {
    RectLayout layout;
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {1.0f, 1.0f};
    layout.setOffsets(offsetMin, offsetMax);
    return layout;
}

RectLayout RectLayout::anchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    RectLayout layout;
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    layout.pivot = pivot;
    return layout;
}

Vec2 RectLayout::offsetMin() const { return anchoredPosition - sizeDelta.scaled(pivot); }

Vec2 RectLayout::offsetMax() const { return anchoredPosition + sizeDelta.scaled(Vec2{1.0f, 1.0f} - pivot); }

// Uses the current pivot, so set that first: changing it later shifts the corners.
void RectLayout::setOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    sizeDelta = upperRight - lowerLeft;
    anchoredPosition = lowerLeft + sizeDelta.scaled(pivot);
}

Rect RectLayout::resolve(const Rect& parent) const {
    const Vec2 parentSize = parent.size();
    const Vec2 regionMin = parent.min + parentSize.scaled(anchorMin);
    const Vec2 regionMax = parent.min + parentSize.scaled(anchorMax);
    // On one axis, a parent from 0 to 200 with anchors 0.5, position 10, size 100 and pivot 0.5
    // has offsets -40 and 60, giving 60 to 160.
    return {regionMin + offsetMin(), regionMax + offsetMax()};
}

}  // namespace motolane
