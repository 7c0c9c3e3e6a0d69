#include "app/ScriptPlayer.h"

#include "app/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"

namespace motolane {

void ScriptPlayer::performDue(InputScript& script, double seconds, ScriptedInput& input) {
    for (const InputScript::Event& event : script.takeDue(seconds)) {
        switch (event.action) {
            case InputScript::Action::Tilt:
                input.setAccelerationX(event.value);
                break;
            case InputScript::Action::Press:
                input.pressControl(event.argument);
                break;
            case InputScript::Action::Release:
                input.releaseControl(event.argument);
                break;
            case InputScript::Action::Click:
                input.clickControl(event.argument);
                break;
            case InputScript::Action::Key:
                if (auto key = keyFromName(event.argument)) input.tapKey(*key);
                break;
        }
    }
}

}  // namespace motolane
