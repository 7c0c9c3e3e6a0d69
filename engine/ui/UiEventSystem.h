#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiDrawItem.h"

namespace motolane {

class GameObject;
class ReplayRecorder;
class Runtime;
class UIElement;

// Routes pointers to the UI of a runtime. A press hit-tests the screen point
// against the canvases (topmost raycast target wins) and goes to the first
// element from the hit upwards that takes presses; moves go to the first that
// takes drags, once past the drag threshold; a release goes to the pressed
// element, with a click when the pointer is still over it. If a drag starts
// on another element than the pressed one (a list under a button), the press
// is released without a click. Each pointer id is tracked on its own, so a
// throttle can be held while the horn is tapped.
//
// Events are delivered as they are fed, between frames, on the game thread.
class UiEventSystem {
public:
    static constexpr float defaultDragThreshold = 10.0f;

    explicit UiEventSystem(Runtime& runtime) : runtime_(runtime) {}

    // Screen pixels a press must move before it becomes a drag.
    float dragThreshold = defaultDragThreshold;

    // Every active, enabled element of every active canvas, back to front:
    // canvases by sort order then creation, elements in hierarchy order.
    std::vector<UiDrawItem> drawList() const;
    // The topmost raycast target under the screen point, if any.
    UIElement* elementAt(Vec2 screenPoint) const;
    // The first active element on an object of that name, in drawing order.
    UIElement* findElement(std::string_view objectName) const;

    void pointerDown(int pointerId, Vec2 screenPoint);
    void pointerMove(int pointerId, Vec2 screenPoint);
    void pointerUp(int pointerId, Vec2 screenPoint);
    // A press straight onto a named element at its centre, whatever covers it.
    // False when no active element has that name.
    bool pressElement(int pointerId, std::string_view objectName);
    // Releases the pointer where it is, as over the element it pressed (a click
    // if it did not turn into a drag elsewhere).
    void releaseOnPressed(int pointerId);

    // Presses, moves and releases that reach the UI go to it too, while set.
    void setRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

    bool isDown(int pointerId) const { return pointers_.contains(pointerId); }
    std::size_t pointersDown() const { return pointers_.size(); }
    // Lifts the pointer where it last was, as a finger lifted there (a press
    // turns into a click only over what it pressed).
    void lift(int pointerId);
    UIElement* pressedElement(int pointerId) const;
    UIElement* draggedElement(int pointerId) const;

private:
    struct PointerState {
        Handle<UIElement> press;
        Handle<UIElement> drag;
        Vec2 pressPosition{};
        Vec2 lastPosition{};
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void press(int pointerId, Vec2 screenPoint, UIElement* hit);
    void move(int pointerId, Vec2 screenPoint);
    void release(int pointerId, Vec2 screenPoint, bool overPressed);
    void collect(GameObject& object, Rect clip, std::vector<UiDrawItem>& out) const;

    std::uint64_t comingFrame() const;

    Runtime& runtime_;
    ReplayRecorder* recorder_ = nullptr;
    std::map<int, PointerState> pointers_;
};

}  // namespace motolane
