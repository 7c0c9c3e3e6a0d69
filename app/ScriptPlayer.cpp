/*
 * Carries out the script events that have come due by handing each to the scripted input. Press,
 * click and tap report whether they found their control: a hidden one sends its event back to the
 * script to wait, an unknown one becomes the returned problem. Once the frames are over,
 * stillWaiting tells whether an event never got its turn.
 */
#include "app/ScriptPlayer.h"

#include "app/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/TokenQuote.h"

namespace motolane {

std::optional<std::string> ScriptPlayer::performDue(InputScript& script, double seconds, ScriptedInput& input) {
    std::optional<std::string> problem;
    // A control that is there but hidden (the throttle before the ride's first
    // frame, a button of a panel still closed) is used as soon as it shows.
    auto named = [&](const InputScript::Event& event, bool found) {
        if (found) return;
        if (input.hasHiddenControl(event.argument)) {
            script.waitFor(event);
        } else if (!problem) {
            // Only the first problem is kept, and the other events due in the same call are still
            // carried out.
            problem =
                "line " + std::to_string(event.line) + ": no control named '" + TokenQuote::of(event.argument) + "'";
        }
    };
    for (const InputScript::Event& event : script.takeDue(seconds)) {
        switch (event.action) {
            case InputScript::Action::Tilt: input.setAccelerationX(event.value); break;
            case InputScript::Action::Press: named(event, input.pressControl(event.argument)); break;
            // Unlike a press, a release of a control that is not there is neither reported nor
            // made to wait.
            case InputScript::Action::Release: input.releaseControl(event.argument); break;
            case InputScript::Action::Click: named(event, input.clickControl(event.argument)); break;
            case InputScript::Action::Tap: named(event, input.tapControl(event.argument)); break;
            case InputScript::Action::Drag: input.dragScreen({event.value, event.value2}); break;
            case InputScript::Action::Key:
                // An unknown key name is passed over here without a word; SimCommand::loadScript
                // refuses such names before the ride.
                if (auto key = keyFromName(event.argument)) input.tapKey(*key);
                break;
        }
    }
    return problem;
}

std::optional<std::string> ScriptPlayer::stillWaiting(const InputScript& script) {
    if (script.waiting().empty()) return std::nullopt;
    const InputScript::Event& event = script.waiting().front();
    return "line " + std::to_string(event.line) + ": the control '" + event.argument +
           "' is there but stayed hidden until the end of the run";
}

}  // namespace motolane
