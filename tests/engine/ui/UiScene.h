#pragma once

#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"

namespace motolane::testing {

// A runtime with scripted input and one 1280x720 canvas on a screen of the
// same size, so canvas and screen pixels agree unless a test resizes the screen.
struct UiScene {
    static constexpr double frame = 1.0 / 60;

    UiScene() { runtime.services().wire({.input = &input}); }
    ~UiScene() { runtime.services().useInput(nullptr); }

    // A fixed rectangle from its lower-left corner, in its parent's space.
    static RectLayout at(Vec2 lowerLeft, Vec2 size) { return RectLayout::anchored({0, 0}, lowerLeft, size, {0, 0}); }

    template <class T, class... Args>
    T& add(const std::string& name, RectLayout layout, GameObject* parent = nullptr, Args&&... args) {
        GameObject& object = runtime.createObject(name, parent != nullptr ? parent : &canvasObject);
        T& element = object.addComponent<T>(std::forward<Args>(args)...);
        element.rect = layout;
        return element;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.tick(frame);
    }

    Runtime runtime;
    ScriptedInput input{runtime};
    GameObject& canvasObject = runtime.createObject("canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();
};

}  // namespace motolane::testing
