#pragma once

#include "engine/graphics/Colour.h"
#include "engine/ui/UIElement.h"

namespace motolane {

// A horizontal slider from minValue at its left edge to maxValue at its right.
// Pressing or dragging puts the value under the pointer; the value is always
// kept inside the range, and on whole numbers when asked (halves to even).
class Slider : public UIElement {
public:
    bool interactable = true;
    Colour trackColour{0.3f, 0.3f, 0.3f, 1.0f};
    Colour fillColour = Colour::white();
    Colour handleColour = Colour::white();

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Re-fit the value to the new rules, telling the listeners if it moved.
    void setRange(float min, float max);
    void setWholeNumbers(bool value);

    float value() const { return value_; }
    void setValue(float value);
    // For scenes setting the starting value: no listener hears it.
    void setValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onValueChanged(Listeners<float>::Handler handler) { changed_.add(std::move(handler)); }
    void onValueChanged(const Component& owner, Listeners<float>::Handler handler) {
        changed_.add(owner, std::move(handler));
    }

    bool takesPress() const override { return true; }
    bool takesDrag() const override { return true; }
    bool usesDragThreshold() const override { return false; }
    void pointerDown(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;

private:
    float fitted(float value) const;
    void moveToPointer(const PointerEvent& event);

    Listeners<float> changed_;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace motolane
