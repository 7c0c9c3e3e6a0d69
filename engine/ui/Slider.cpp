/*
 * Turns pointer positions and values set from code into one fitted value. A press or drag becomes
 * a fraction of the track, then a value in the range, and passes through setValue, which stores
 * the fitted result and tells the listeners only if it changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace motolane {

float Slider::fitted(float value) const {
    // The range may run backwards, but std::clamp needs its bounds in order.
    const float lower = std::min(min_, max_);
    const float upper = std::max(min_, max_);
    float v = std::clamp(value, lower, upper);
    // nearbyint rounds halves to the even neighbour, the rounding used everywhere else.
    if (!wholeNumbers_) return v;
    const float lowestWhole = std::ceil(lower);
    const float highestWhole = std::floor(upper);
    // A range holding no whole number keeps the clamped value.
    if (lowestWhole > highestWhole) return v;
    // Rounding can leave the range: from 0.5 to 2.7, the value 2.7 rounds to 3 and is brought back
    // to 2.
    return std::clamp(std::nearbyint(v), lowestWhole, highestWhole);
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    setValue(value_);
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    setValue(value_);
}

void Slider::setValue(float value) {
    const float next = fitted(value);
    // This also ends the recursion when a handler sets the same value again.
    if (next == value_) return;
    value_ = next;
    changed_.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) { value_ = fitted(value); }

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    // Works for a backwards range too: 2.5 between 10 and 0 gives 0.75.
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::moveToPointer(const PointerEvent& event) {
    const Canvas* c = canvas();
    const Vec2 point = c != nullptr ? c->screenToCanvas(event.position) : event.position;
    const Rect track = canvasRect();
    // A track without width has no fraction to compute, so the value stays.
    if (track.width() <= 0.0f) return;
    setNormalizedValue((point.x - track.min.x) / track.width());
}

void Slider::pointerDown(const PointerEvent& event) {
    if (!interactable) return;
    moveToPointer(event);
    UIElement::pointerDown(event);
}

void Slider::drag(const PointerEvent& event) {
    if (!interactable) return;
    moveToPointer(event);
    UIElement::drag(event);
}

}  // namespace motolane
