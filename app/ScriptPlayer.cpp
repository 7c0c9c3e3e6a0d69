/*
 * Plays the script events due by a given time into the scripted input, one call per event in the
 * order they are handed over. Controls are looked up by name when the event is performed, so
 * whether a name is found depends on the scene at that moment.
 */
#include "app/ScriptPlayer.h"

#include "app/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"

namespace motolane {

std::optional<std::string> ScriptPlayer::performDue(InputScript& script, double seconds, ScriptedInput& input) {
    std::optional<std::string> problem;
    // Remembers just the first failure; later events of the same batch are still performed.
    auto named = [&](const InputScript::Event& event, bool found) {
        if (!found && !problem) problem = "line " + std::to_string(event.line) + ": no control named '" + event.argument + "'";
    };
    for (const InputScript::Event& event : script.takeDue(seconds)) {
        switch (event.action) {
            case InputScript::Action::Tilt:
                input.setAccelerationX(event.value);
                break;
            case InputScript::Action::Press:
                named(event, input.pressControl(event.argument));
                break;
            case InputScript::Action::Release:
                // A release is not checked for a matching control, so it never produces a problem.
                input.releaseControl(event.argument);
                break;
            case InputScript::Action::Click:
                named(event, input.clickControl(event.argument));
                break;
            case InputScript::Action::Tap:
                named(event, input.tapControl(event.argument));
                break;
            case InputScript::Action::Drag:
                input.dragScreen({event.value, event.value2});
                break;
            case InputScript::Action::Key:
                // An unknown key name is passed over silently here; SimCommand::loadScript rejects
                // such names before a ride begins.
                if (auto key = keyFromName(event.argument)) input.tapKey(*key);
                break;
        }
    }
    return problem;
}

}  // namespace motolane
