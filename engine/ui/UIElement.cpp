/*
 * Finds an element's canvas and works out its rectangles by walking up the object hierarchy. Each
 * canvas rectangle resolves against the parent's, so a nested element recurses upwards until a
 * canvas, or the top of the hierarchy, ends the chain.
 */
#include "engine/ui/UIElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace motolane {

Canvas* UIElement::canvas() const {
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (Canvas* found = o->getComponent<Canvas>()) return found;
    }
    return nullptr;
}

Rect UIElement::parentCanvasRect() const {
    if (const Canvas* own = gameObject().getComponent<Canvas>()) return own->rect();
    // Layout runs through objects that carry neither an element nor a canvas.
    for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (const UIElement* element = o->getComponent<UIElement>()) return element->canvasRect();
        if (const Canvas* found = o->getComponent<Canvas>()) return found->rect();
    }
    return {};
}

Rect UIElement::canvasRect() const { return rect.resolve(parentCanvasRect()); }

Rect UIElement::screenRect() const {
    const Canvas* c = canvas();
    // Without a canvas the scale is 1, so canvas and screen units coincide.
    return canvasRect().scaled(c != nullptr ? c->scaleFactor() : 1.0f);
}

}  // namespace motolane
