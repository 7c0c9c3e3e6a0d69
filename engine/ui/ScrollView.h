#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UIElement.h"

namespace motolane {

// A viewport (this element's rectangle) onto a larger content element that a
// drag moves. Released, the content glides on and slows down (inertia); pulled
// past an end it stretches less than the pointer moves and springs back once
// let go (elastic), or it stops at the end (clamped). Speeds are in canvas
// pixels per second, and the motion runs on unscaled time, so a list still
// scrolls while the game is paused.
class ScrollView : public UIElement {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // About how long, in seconds, the spring-back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed the content keeps after one second of gliding.
    float decelerationRate = 0.135f;
    // Children are only seen, and only hit, inside the viewport.
    bool clipsContent = true;

    void setContent(UIElement& content) { content_ = handleTo(content); }
    UIElement* content() const { return content_.get(); }

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 value) { velocity_ = value; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 shows the content's left (lower) end, 1 its right (upper) end.
    float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(1, value); }

    bool takesDrag() const override { return true; }
    void initializePotentialDrag(const PointerEvent& event) override;
    void beginDrag(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void endDrag(const PointerEvent& event) override;
    void lateUpdate() override;

private:
    Rect viewBounds() const { return canvasRect(); }
    // The content's rectangle, widened to the viewport where it is smaller.
    Rect contentBounds() const;
    // How far the content, moved by delta, would have to move back to fill the viewport.
    Vec2 outOfBoundsOffset(Vec2 delta) const;
    Vec2 canvasPoint(Vec2 screenPoint) const;
    void moveContentTo(Vec2 anchoredPosition);
    void glide(float dt);
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float value);

    Handle<UIElement> content_;
    Vec2 velocity_{};
    Vec2 previousPosition_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    bool dragging_ = false;
};

}  // namespace motolane
