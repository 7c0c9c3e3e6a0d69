/*
 * Turns pointer downs, moves and ups into presses, clicks and drags on canvas elements. The draw
 * list is rebuilt from the live canvases for each query, and hit testing walks it backwards, so
 * what is drawn last is hit first. The feeding methods run the private press, move or release step
 * first and only then tell the recorder, if one is set. One state per pointer that is down is kept
 * in pointers_: press creates it, move updates it, and release removes it before its handlers run,
 * so they may feed events back in.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIElement.h"

namespace motolane {

namespace {

// The first element from the hit up to its canvas that wants the event; the
// event bubbles no further than the canvas.
template <class Wants>
UIElement* firstUpwards(UIElement* hit, Wants wants) {
    if (hit == nullptr) return nullptr;
    for (GameObject* o = &hit->gameObject(); o != nullptr; o = o->parent()) {
        // A disabled element does not end the search: the next component on the object is asked,
        // then the parent.
        for (UIElement* e : o->getComponents<UIElement>()) {
            if (e->isActiveAndEnabled() && wants(*e)) return e;
        }
        // Tested after the object's own elements, so one sitting beside the canvas can still take
        // the event.
        if (o->getComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

bool takesPress(const UIElement& e) { return e.takesPress(); }
bool takesDrag(const UIElement& e) { return e.takesDrag(); }

// Elements hear events only while active and enabled, and only while they exist.
template <class Call>
void deliver(const Handle<UIElement>& target, Call call) {
    // The handle is resolved anew for each delivery, so a button that disables itself in pointerUp
    // gets no pointerClick from the same release.
    UIElement* e = target.get();
    if (e != nullptr && e->isActiveAndEnabled()) call(*e);
}

bool hasCanvasAbove(const GameObject& object) {
    // Starts at the parent, so a canvas does not count itself. A nested canvas is reached by the
    // walk from the outer one; taken as a root too, its elements would be listed twice.
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o->getComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

}  // namespace

std::vector<UiDrawItem> UiEventSystem::drawList() const {
    std::vector<Canvas*> roots;
    for (GameObject* o : runtime_.objects()) {
        Canvas* c = o->getComponent<Canvas>();
        if (c != nullptr && c->isActiveAndEnabled() && !hasCanvasAbove(*o)) roots.push_back(c);
    }
    // Stable, so canvases with an equal sortOrder keep the order of the runtime's objects.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiDrawItem> items;
    for (Canvas* root : roots) collect(root->gameObject(), Rect::unbounded(), items);
    return items;
}

void UiEventSystem::collect(GameObject& object, Rect clip, std::vector<UiDrawItem>& out) const {
    if (!object.activeInHierarchy()) return;
    Rect childClip = clip;
    for (const auto& component : object.components()) {
        auto* element = dynamic_cast<UIElement*>(component.get());
        // Only this component is passed over: the object's children are still visited, and a
        // disabled scroll view does not clip them.
        if (element == nullptr || !element->enabled()) continue;
        const Rect screen = element->screenRect();
        out.push_back({element, screen, clip});
        const auto* scroll = dynamic_cast<const ScrollView*>(element);
        // Narrows the clip for the children only; the scroll view itself was listed with the clip
        // it inherited. A view spanning x 50 to 200 inside one spanning 0 to 100 leaves its
        // children 50 to 100.
        if (scroll != nullptr && scroll->clipsContent) childClip = childClip.intersection(screen);
    }
    for (GameObject* child : object.children()) collect(*child, childClip, out);
}

UIElement* UiEventSystem::elementAt(Vec2 screenPoint) const {
    const std::vector<UiDrawItem> items = drawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // The clip is tested as well because a row scrolled out of its view keeps a screen
        // rectangle, which must not catch the pointer there.
        if (it->element->raycastTarget && it->screenRect.contains(screenPoint) && it->clip.contains(screenPoint)) {
            return it->element;
        }
    }
    return nullptr;
}

UIElement* UiEventSystem::findElement(std::string_view objectName) const {
    for (const UiDrawItem& item : drawList()) {
        // Only the name is compared, so an element that is covered, clipped or no raycast target
        // is found too.
        if (item.element->gameObject().name() == objectName) return item.element;
    }
    return nullptr;
}

UIElement* UiEventSystem::pressedElement(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second.press.get() : nullptr;
}

UIElement* UiEventSystem::draggedElement(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The drag target is chosen at the press, so the flag is what tells a running drag from a
    // possible one.
    return it != pointers_.end() && it->second.dragging ? it->second.drag.get() : nullptr;
}

std::uint64_t UiEventSystem::comingFrame() const { return runtime_.frameCount() + 1; }

// Each event is recorded once it has been delivered: whatever its handlers
// read from the input (a calibration reads the sensor) is recorded first, so
// a re-ride has it in place when the event comes.
void UiEventSystem::pointerDown(int pointerId, Vec2 screenPoint) {
    const std::uint64_t frame = comingFrame();
    press(pointerId, screenPoint, elementAt(screenPoint));
    if (recorder_ != nullptr) recorder_->pointerDown(frame, pointerId, screenPoint);
}

bool UiEventSystem::pressElement(int pointerId, std::string_view objectName) {
    UIElement* element = findElement(objectName);
    if (element == nullptr) return false;
    const std::uint64_t frame = comingFrame();
    // The named element stands in for the hit, and the search upwards still applies: naming a
    // caption presses the button above it.
    press(pointerId, element->screenRect().centre(), element);
    if (recorder_ != nullptr) recorder_->pressControl(frame, pointerId, objectName);
    return true;
}

void UiEventSystem::press(int pointerId, Vec2 screenPoint, UIElement* hit) {
    // A second press of a pointer that never came up lets go of the first.
    if (auto held = pointers_.find(pointerId); held != pointers_.end()) {
        // Passing false gives the old press its pointerUp without a click.
        release(pointerId, held->second.lastPosition, false);
    }
    PointerState state;
    state.pressPosition = screenPoint;
    state.lastPosition = screenPoint;
    if (UIElement* target = firstUpwards(hit, takesPress)) {
        state.press = handleTo(*target);
        state.eligibleForClick = true;
    }
    // Sought apart from the press target, so a button in a scrolling list can take the press while
    // the list waits for a drag.
    if (UIElement* target = firstUpwards(hit, takesDrag)) state.drag = handleTo(*target);
    // Stored even when nothing takes the press, so the pointer counts as down. The deliveries
    // below use the local copy, which stays valid if a handler releases this pointer.
    pointers_[pointerId] = state;

    const PointerEvent event{pointerId, screenPoint, {}, screenPoint};
    deliver(state.drag, [&](UIElement& e) { e.initializePotentialDrag(event); });
    deliver(state.press, [&](UIElement& e) { e.pointerDown(event); });
}

void UiEventSystem::pointerMove(int pointerId, Vec2 screenPoint) {
    // A pointer that is not down is dropped before the recorder, so hovering leaves no record.
    if (!pointers_.contains(pointerId)) return;
    const std::uint64_t frame = comingFrame();
    move(pointerId, screenPoint);
    if (recorder_ != nullptr) recorder_->pointerMove(frame, pointerId, screenPoint);
}

void UiEventSystem::move(int pointerId, Vec2 screenPoint) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    // Measured from the last move, not from the press. Pressed at x 0 and moved to 6, then 12,
    // with a threshold of 10, the drag starts on the second move with a delta of 6.
    const Vec2 delta = screenPoint - state.lastPosition;
    state.lastPosition = screenPoint;
    const UIElement* dragTarget = state.drag.get();
    if (delta == Vec2{} || dragTarget == nullptr || !dragTarget->isActiveAndEnabled()) return;

    const bool starting = !state.dragging;
    if (starting) {
        // Straight distance from the press, not the path travelled: 6 pixels out and 6 back never
        // starts a drag, while exactly 10 does.
        const bool pastThreshold = (screenPoint - state.pressPosition).length() >= dragThreshold;
        if (dragTarget->usesDragThreshold() && !pastThreshold) return;
        state.dragging = true;
    }
    // Handlers may feed the event system again, so work from copies from here on.
    const Handle<UIElement> drag = state.drag;
    Handle<UIElement> abandonedPress;
    // When the same element takes both, it keeps its press, so a drag that ends over it still
    // clicks.
    if (starting && state.press.get() != nullptr && state.press.get() != dragTarget) {
        abandonedPress = state.press;
        state.press = {};
        state.eligibleForClick = false;
    }
    const PointerEvent event{pointerId, screenPoint, delta, state.pressPosition};
    deliver(abandonedPress, [&](UIElement& e) { e.pointerUp(event); });
    if (starting) deliver(drag, [&](UIElement& e) { e.beginDrag(event); });
    deliver(drag, [&](UIElement& e) { e.drag(event); });
}

void UiEventSystem::pointerUp(int pointerId, Vec2 screenPoint) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const std::uint64_t frame = comingFrame();
    const UIElement* pressed = it->second.press.get();
    // Compares who would take a press at the release point, so letting go over a button's caption
    // counts as over the button. The null test matters: with nothing pressed and nothing under the
    // pointer, null would equal null.
    const bool overPressed = pressed != nullptr && firstUpwards(elementAt(screenPoint), takesPress) == pressed;
    release(pointerId, screenPoint, overPressed);
    if (recorder_ != nullptr) recorder_->pointerUp(frame, pointerId, screenPoint);
}

void UiEventSystem::lift(int pointerId) {
    const auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) pointerUp(pointerId, it->second.lastPosition);
}

void UiEventSystem::releaseOnPressed(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const std::uint64_t frame = comingFrame();
    // No hit test, so an element pressed by name can be clicked while covered; a press given up to
    // a drag still does not click.
    release(pointerId, it->second.lastPosition, true);
    if (recorder_ != nullptr) recorder_->releasePressed(frame, pointerId);
}

void UiEventSystem::release(int pointerId, Vec2 screenPoint, bool overPressed) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const PointerState state = it->second;
    // Erased before the handlers run: if one presses the same pointer id again, that new state is
    // not wiped by this release.
    pointers_.erase(it);
    const PointerEvent event{pointerId, screenPoint, screenPoint - state.lastPosition, state.pressPosition};
    deliver(state.press, [&](UIElement& e) { e.pointerUp(event); });
    if (state.eligibleForClick && overPressed) deliver(state.press, [&](UIElement& e) { e.pointerClick(event); });
    if (state.dragging) deliver(state.drag, [&](UIElement& e) { e.endDrag(event); });
}

}  // namespace motolane
