#pragma once

namespace motolane {

class InputScript;
class ScriptedInput;

// Hands the due lines of an input script to the input service, as a player's
// fingers and keys would have done them.
class ScriptPlayer {
public:
    static void performDue(InputScript& script, double seconds, ScriptedInput& input);
};

}  // namespace motolane
