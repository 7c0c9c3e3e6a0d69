/*
 * Drives the input by code or by lines of text. perform splits off the verb and hands the rest to
 * a control, key or pointer helper, which parses it before feeding anything and returns an error
 * text on failure. Controls are worked through the UI by pointers looked up by name, so a press
 * and a later release of the same name meet on the same pointer.
 */
#include "engine/input/ScriptedInput.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/NumberParse.h"
#include "engine/ui/UIElement.h"

namespace motolane {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks would make the substr below start at npos, which throws.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The first word and the rest of the line.
std::pair<std::string_view, std::string_view> splitWord(std::string_view s) {
    s = trimmed(s);
    const auto gap = s.find_first_of(" \t");
    if (gap == std::string_view::npos) return {s, {}};
    return {s.substr(0, gap), trimmed(s.substr(gap))};
}

// The last word and what comes before it.
std::pair<std::string_view, std::string_view> splitLastWord(std::string_view s) {
    s = trimmed(s);
    const auto gap = s.find_last_of(" \t");
    // A single word counts as the last one and leaves the front empty, which is how performControl
    // notices a missing name.
    if (gap == std::string_view::npos) return {{}, s};
    return {trimmed(s.substr(0, gap)), s.substr(gap + 1)};
}

std::optional<float> number(std::string_view s) {
    float value = 0.0f;
    if (!NumberParse::toFloat(s, value)) return std::nullopt;
    return value;
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

void ScriptedInput::tapKey(Key key) {
    // Both edges get the same coming frame, so keyDown and keyUp are true together in it. If the
    // key was already held, the press is ignored and only the release counts.
    pressKey(key);
    releaseKey(key);
}

// Ids are handed out from 1 and kept for the object's lifetime. Pointer 0 stays free for the raw
// down, move and up actions.
int ScriptedInput::pointerFor(std::string_view name) {
    auto it = controlPointers_.find(name);
    if (it == controlPointers_.end()) it = controlPointers_.emplace(std::string(name), nextPointer_++).first;
    return it->second;
}

bool ScriptedInput::pressControl(std::string_view name) { return ui().pressElement(pointerFor(name), name); }

bool ScriptedInput::releaseControl(std::string_view name) {
    const int pointer = pointerFor(name);
    // Without this check a release with no press before it would be reported as done.
    if (!ui().isDown(pointer)) return false;
    ui().releaseOnPressed(pointer);
    return true;
}

// The release is tried only after a successful press, so a missing control gives false.
bool ScriptedInput::clickControl(std::string_view name) { return pressControl(name) && releaseControl(name); }

bool ScriptedInput::dragControl(std::string_view name, Vec2 delta, int steps) {
    const UIElement* element = ui().findElement(name);
    if (element == nullptr) return false;
    // The start is fixed before the press, so the path does not shift if the press moves the
    // element.
    const Vec2 start = element->screenRect().centre();
    const int pointer = pointerFor(name);
    ui().pressElement(pointer, name);
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        // The division is done in floats, as whole numbers would give 0 until the last step. A
        // delta of (30, 0) in 3 steps visits +10, +20 and +30.
        ui().pointerMove(pointer, start + delta * (static_cast<float>(i) / static_cast<float>(count)));
    }
    ui().pointerUp(pointer, start + delta);
    return true;
}

bool ScriptedInput::hasHiddenControl(std::string_view name) const {
    for (const GameObject* object : runtime().objects()) {
        // An object of that name without a UIElement does not count, and the search goes on.
        if (object->name() == name && object->getComponent<UIElement>() != nullptr && !object->activeInHierarchy())
            return true;
    }
    return false;
}

bool ScriptedInput::tapControl(std::string_view name) {
    // The element the UI finds comes first; only without one are the scene's objects searched,
    // inactive ones included, so a hidden control still gives a place to tap.
    const UIElement* element = ui().findElement(name);
    for (const GameObject* object : runtime().objects()) {
        if (element != nullptr) break;
        if (object->name() == name) element = object->getComponent<UIElement>();
    }
    if (element == nullptr) return false;
    const Vec2 at = element->screenRect().centre();
    const int pointer = pointerFor(name);
    // The press goes in by position and not by name, unlike pressControl, so the UI decides what
    // is hit.
    ui().pointerDown(pointer, at);
    ui().pointerUp(pointer, at);
    return true;
}

void ScriptedInput::dragScreen(Vec2 delta, int steps) {
    const Vec2 start = screenSize() * 0.5f;
    // perform trims line breaks from the front of names, so no scripted control can share this key
    // and its pointer.
    const int pointer = pointerFor("\n screen drag");
    ui().pointerDown(pointer, start);
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        ui().pointerMove(pointer, start + delta * (static_cast<float>(i) / static_cast<float>(count)));
    }
    ui().pointerUp(pointer, start + delta);
}

std::string ScriptedInput::perform(std::string_view action) {
    // A blank line gives an empty verb and ends in the unknown action error.
    const auto [verb, rest] = splitWord(action);
    if (verb == "press" || verb == "release" || verb == "click" || verb == "drag") return performControl(verb, rest);
    if (verb == "key" || verb == "keydown" || verb == "keyup") return performKey(verb, rest);
    if (verb == "down" || verb == "move" || verb == "up") return performPointer(verb, rest);
    if (verb == "tilt") {
        const std::optional<float> x = number(rest);
        if (!x) return "tilt needs a number, not " + quoted(rest);
        setAccelerationX(*x);
        return {};
    }
    return "unknown input action " + quoted(verb);
}

std::string ScriptedInput::performControl(std::string_view verb, std::string_view rest) {
    if (verb == "drag") {
        // The numbers are taken off the end because names may hold spaces: "drag Left Lever 40
        // -10" gives dy -10, then dx 40, and leaves "Left Lever".
        const auto [nameAndDx, dyText] = splitLastWord(rest);
        const auto [name, dxText] = splitLastWord(nameAndDx);
        const std::optional<float> dx = number(dxText);
        const std::optional<float> dy = number(dyText);
        if (name.empty() || !dx || !dy) return "drag needs a control name and two numbers";
        return dragControl(name, {*dx, *dy}) ? std::string{} : "no active control named " + quoted(name);
    }
    if (rest.empty()) return std::string(verb) + " needs a control name";
    // Release has its own message because it fails when the control is not held, whether or not it
    // exists.
    if (verb == "release") return releaseControl(rest) ? std::string{} : "control " + quoted(rest) + " is not pressed";
    const bool found = verb == "press" ? pressControl(rest) : clickControl(rest);
    return found ? std::string{} : "no active control named " + quoted(rest);
}

std::string ScriptedInput::performKey(std::string_view verb, std::string_view rest) {
    const std::optional<Key> key = keyFromName(rest);
    if (!key) return "unknown key " + quoted(rest);
    if (verb == "key") {
        tapKey(*key);
    } else if (verb == "keydown") {
        pressKey(*key);
    } else {
        releaseKey(*key);
    }
    return {};
}

std::string ScriptedInput::performPointer(std::string_view verb, std::string_view rest) {
    const auto [xText, yText] = splitWord(rest);
    const std::optional<float> x = number(xText);
    const std::optional<float> y = number(yText);
    // Both numbers must parse before the pointer is touched, so a bad line has no effect.
    if (!x || !y) return std::string(verb) + " needs two numbers, x and y";
    const Vec2 point{*x, *y};
    if (verb == "down") {
        pointerDown(point);
    } else if (verb == "move") {
        pointerMove(point);
    } else {
        pointerUp(point);
    }
    return {};
}

}  // namespace motolane
