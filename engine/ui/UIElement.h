#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"

namespace motolane {

class Canvas;

// The base of everything on a canvas: a rectangle laid out inside the nearest
// ancestor element (or the canvas), a raycast-target switch, and the pointer
// events the UI event system delivers. Elements are drawn in hierarchy order
// (a parent before its children, later siblings on top), and the topmost
// raycast target under the pointer is the one that is hit.
//
// An element that is hit hands a press to the first element, going up from
// itself to its canvas, that takes presses, and a drag to the first that takes
// drags; a hit element that takes neither still blocks what lies beneath it.
class UIElement : public Behaviour {
public:
    RectLayout rect{};
    bool raycastTarget = true;

    Canvas* canvas() const;
    // The rectangle this element's layout resolves in: the nearest ancestor
    // element's, or the canvas's; empty at the origin when there is no canvas.
    Rect parentCanvasRect() const;
    Rect canvasRect() const;
    Rect screenRect() const;

    void onPointerDown(Listeners<const PointerEvent&>::Handler handler) { down_.add(std::move(handler)); }
    void onPointerDown(const Component& owner, Listeners<const PointerEvent&>::Handler handler) {
        down_.add(owner, std::move(handler));
    }
    void onPointerUp(Listeners<const PointerEvent&>::Handler handler) { up_.add(std::move(handler)); }
    void onPointerUp(const Component& owner, Listeners<const PointerEvent&>::Handler handler) {
        up_.add(owner, std::move(handler));
    }
    void onBeginDrag(Listeners<const PointerEvent&>::Handler handler) { beginDrag_.add(std::move(handler)); }
    void onBeginDrag(const Component& owner, Listeners<const PointerEvent&>::Handler handler) {
        beginDrag_.add(owner, std::move(handler));
    }
    void onDrag(Listeners<const PointerEvent&>::Handler handler) { drag_.add(std::move(handler)); }
    void onDrag(const Component& owner, Listeners<const PointerEvent&>::Handler handler) {
        drag_.add(owner, std::move(handler));
    }
    void onEndDrag(Listeners<const PointerEvent&>::Handler handler) { endDrag_.add(std::move(handler)); }
    void onEndDrag(const Component& owner, Listeners<const PointerEvent&>::Handler handler) {
        endDrag_.add(owner, std::move(handler));
    }

    // What the event system asks and calls; elements with behaviour of their
    // own (buttons, sliders, scroll views) override these.
    virtual bool takesPress() const { return !down_.empty() || !up_.empty(); }
    virtual bool takesDrag() const { return !beginDrag_.empty() || !drag_.empty() || !endDrag_.empty(); }
    // Whether a drag starts only once the pointer has moved past the threshold.
    virtual bool usesDragThreshold() const { return true; }
    // A press landed on this element or a child, which may turn into a drag.
    virtual void initializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void pointerDown(const PointerEvent& event) { down_.invoke(event); }
    virtual void pointerUp(const PointerEvent& event) { up_.invoke(event); }
    // Press and release on this element, the pointer still over it.
    virtual void pointerClick(const PointerEvent& /*event*/) {}
    virtual void beginDrag(const PointerEvent& event) { beginDrag_.invoke(event); }
    virtual void drag(const PointerEvent& event) { drag_.invoke(event); }
    virtual void endDrag(const PointerEvent& event) { endDrag_.invoke(event); }

protected:
    UIElement() = default;

private:
    Listeners<const PointerEvent&> down_;
    Listeners<const PointerEvent&> up_;
    Listeners<const PointerEvent&> beginDrag_;
    Listeners<const PointerEvent&> drag_;
    Listeners<const PointerEvent&> endDrag_;
};

}  // namespace motolane
