#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace motolane {

// The input backend of tests and headless runs: everything a player could do,
// said by code or by a line of a script. Each named control is pressed by a
// pointer of its own, so several can be held at once, like fingers.
class ScriptedInput : public Input {
public:
    using Input::Input;

    // Down and up in the same frame.
    void tapKey(Key key);

    // A press straight on the active element of that name (see
    // UiEventSystem::pressElement); false when there is none.
    bool pressControl(std::string_view name);
    // Lets go of a control pressed by name, as over it; false when it is not held.
    bool releaseControl(std::string_view name);
    bool clickControl(std::string_view name);
    // Presses the control at its centre, moves the pointer by delta (screen
    // pixels) in equal steps, and lets go where it ends up.
    bool dragControl(std::string_view name, Vec2 delta, int steps = 1);
    // A finger down and up at the centre of the named control, hit-tested like
    // a real one: whatever covers the control there takes the press, and a
    // hidden control's place gets the tap of whatever shows there now. False
    // when no control of the scene has that name.
    bool tapControl(std::string_view name);
    // A control of that name exists but is not shown now (its object or a
    // parent is inactive).
    bool hasHiddenControl(std::string_view name) const;
    // A finger down at the screen's centre, moved by delta in equal steps, then up.
    void dragScreen(Vec2 delta, int steps = 8);

    // One action of a script; returns an empty string when done, else why not:
    //   press NAME | release NAME | click NAME | drag NAME DX DY
    //   key KEY (down and up) | keydown KEY | keyup KEY
    //   tilt X
    //   down X Y | move X Y | up X Y      (pointer 0, in screen pixels)
    // NAME is the rest of the line and may hold spaces; KEY is a key name (Key.h).
    std::string perform(std::string_view action);

private:
    int pointerFor(std::string_view name);
    std::string performControl(std::string_view verb, std::string_view rest);
    std::string performKey(std::string_view verb, std::string_view rest);
    std::string performPointer(std::string_view verb, std::string_view rest);

    std::map<std::string, int, std::less<>> controlPointers_;
    int nextPointer_ = 1;
};

}  // namespace motolane
