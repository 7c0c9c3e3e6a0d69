/*
 * Scrolls by rewriting the content's anchored position, from the pointer during a drag and from a
 * per-frame glide otherwise. Each drag position is computed from where the drag began, not from
 * the previous event, so the rubber band does not compound. While dragging, lateUpdate measures
 * velocity_ from the content's movement, and glide spends it after release. Both paths ask
 * outOfBoundsOffset how far the content must move back, then write through moveContentTo.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace motolane {

namespace {

// Lets loops treat both axes alike; this overload returns a reference to write through.
float& on(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float on(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a pointer that pulls it overStretch past the end:
// less and less the further it goes, never more than the viewport.
float rubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float followed = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return followed * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target that takes about smoothTime to
// settle; velocity carries over between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a long frame too, so the spring cannot
    // blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot: arriving is where the spring stops.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

Rect ScrollView::contentBounds() const {
    const UIElement* c = content();
    if (c == nullptr) return viewBounds();
    Rect bounds = c->canvasRect();
    const Rect view = viewBounds();
    const Vec2 pivot = c->rect.pivot;
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as exactly view-sized, which leaves it one
        // resting position. With width 60 in a view of 100 and pivot 0, all 40 go to the right, so
        // it rests against the left edge.
        const float excess = on(view.size(), axis) - on(bounds.size(), axis);
        if (excess <= 0.0f) continue;
        // Grow around the pivot, as the content would if it were that large.
        on(bounds.min, axis) -= excess * on(pivot, axis);
        on(bounds.max, axis) += excess * (1.0f - on(pivot, axis));
    }
    return bounds;
}

// The result is added to the moved content: with a view from 0 to 100 and content from 0 to 300, a
// delta of 20 opens a gap on the left and gives -20. Since contentBounds is at least view-sized, a
// gap can open at only one end of an axis. Axes that do not scroll give 0.
Vec2 ScrollView::outOfBoundsOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const Vec2 min = bounds.min + delta;
    const Vec2 max = bounds.max + delta;
    if (horizontal) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

Vec2 ScrollView::canvasPoint(Vec2 screenPoint) const {
    const Canvas* c = canvas();
    return c != nullptr ? c->screenToCanvas(screenPoint) : screenPoint;
}

// An axis that does not scroll keeps its present position, so callers may compute both.
void ScrollView::moveContentTo(Vec2 anchoredPosition) {
    UIElement* c = content();
    if (c == nullptr) return;
    if (!horizontal) anchoredPosition.x = c->rect.anchoredPosition.x;
    if (!vertical) anchoredPosition.y = c->rect.anchoredPosition.y;
    c->rect.anchoredPosition = anchoredPosition;
}

void ScrollView::initializePotentialDrag(const PointerEvent& /*event*/) {
    // A finger on a gliding list stops it, as on a phone.
    velocity_ = {};
}

void ScrollView::beginDrag(const PointerEvent& event) {
    const UIElement* c = content();
    if (c == nullptr) return;
    dragging_ = true;
    // From where the finger went down, so the content stays under it even
    // though the drag only starts past the threshold.
    pointerStart_ = canvasPoint(event.pressPosition);
    contentStart_ = c->rect.anchoredPosition;
    // Movement made before the drag must not count towards its speed.
    previousPosition_ = contentStart_;
    UIElement::beginDrag(event);
}

void ScrollView::drag(const PointerEvent& event) {
    const UIElement* c = content();
    if (!dragging_ || c == nullptr) return;
    Vec2 position = contentStart_ + (canvasPoint(event.position) - pointerStart_);
    // The bounds are measured where the content is now, so this passes the move still to make, not
    // the whole drag.
    const Vec2 offset = outOfBoundsOffset(position - c->rect.anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            // Adding the offset has put the content exactly at its end; this lets it out again by
            // the damped amount. Pulled 100 past the end of a 200 pixel view, it goes about 43
            // past.
            if (on(offset, axis) != 0.0f) on(position, axis) -= rubberBand(on(offset, axis), on(viewSize, axis));
        }
    }
    moveContentTo(position);
    UIElement::drag(event);
}

void ScrollView::endDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // velocity_ stays as lateUpdate left it, and glide carries on from there.
    dragging_ = false;
    UIElement::endDrag(event);
}

void ScrollView::lateUpdate() {
    const UIElement* c = content();
    if (c == nullptr) return;
    const float dt = runtime().unscaledDeltaTime();
    // The speed below divides by dt.
    if (dt <= 0.0f) return;
    if (!dragging_) glide(dt);
    if (dragging_ && inertia) {
        // Smoothed, so one jerky frame does not decide the throw.
        const Vec2 frameVelocity = (c->rect.anchoredPosition - previousPosition_) / dt;
        // At dt 0.02 the weight is 0.2, so content moving at 1000 from rest reads 200, then 360.
        // Frames of 0.1 seconds or more replace the old value outright.
        velocity_ += (frameVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    previousPosition_ = c->rect.anchoredPosition;
}

void ScrollView::glide(float dt) {
    const UIElement* c = content();
    Vec2 offset = outOfBoundsOffset({});
    if (offset == Vec2{} && velocity_ == Vec2{}) return;
    Vec2 position = c->rect.anchoredPosition;
    // Below a pixel per second the content is taken to have stopped.
    constexpr float restingSpeed = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = on(velocity_, axis);
        // The spring works even without inertia, or content released past its end would stay
        // there. It takes over the gliding speed through the reference, so a fast throw may go
        // further out before it returns.
        if (movementType == MovementType::Elastic && on(offset, axis) != 0.0f) {
            const float p = on(position, axis);
            on(position, axis) = smoothDamp(p, p + on(offset, axis), speed, elasticity, dt);
            if (std::fabs(speed) < restingSpeed) speed = 0.0f;
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown independent of frame rate: 1000 falls to
            // 135 after one second at a rate of 0.135, in however many steps.
            speed *= std::pow(decelerationRate, dt);
            if (std::fabs(speed) < restingSpeed) speed = 0.0f;
            on(position, axis) += speed * dt;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) {
        // Checked after the step, so a step of 8 with 5 left to the end is cut back by 3.
        offset = outOfBoundsOffset(position - c->rect.anchoredPosition);
        position += offset;
    }
    moveContentTo(position);
}

float ScrollView::normalizedPosition(int axis) const {
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float hidden = on(bounds.size(), axis) - on(view.size(), axis);
    // With nothing hidden the division below would be by zero or meaningless, so the answer is
    // just one end or the other.
    if (hidden <= 1e-4f) return on(view.min, axis) > on(bounds.min, axis) ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200 and gives 50 / 200 = 0.25.
    return (on(view.min, axis) - on(bounds.min, axis)) / hidden;
}

// The inverse of normalizedPosition: 0.25 with 200 hidden wants the content's lower end 50 below
// the view's. The value is not clamped, and the axis moves even if dragging it is switched off.
void ScrollView::setNormalizedPosition(int axis, float value) {
    UIElement* c = content();
    if (c == nullptr) return;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float hidden = on(bounds.size(), axis) - on(view.size(), axis);
    const float wantedMin = on(view.min, axis) - value * hidden;
    // Applied as a difference, because the anchored position and the bounds have different
    // origins.
    on(c->rect.anchoredPosition, axis) += wantedMin - on(bounds.min, axis);
    // A glide still running would carry the content away from the position just set.
    on(velocity_, axis) = 0.0f;
}

}  // namespace motolane
