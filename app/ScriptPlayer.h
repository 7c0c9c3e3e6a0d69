#pragma once

#include <optional>
#include <string>

namespace motolane {

class InputScript;
class ScriptedInput;

// Hands the due lines of an input script to the input service, as a player's
// fingers and keys would have done them.
namespace ScriptPlayer {
// A line that names no control is not done; the first such line is
// returned as "line N: ...". One whose control is hidden waits for it.
std::optional<std::string> performDue(InputScript& script, double seconds, ScriptedInput& input);
// The first line still waiting for its hidden control, as a problem.
std::optional<std::string> stillWaiting(const InputScript& script);
}  // namespace ScriptPlayer

}  // namespace motolane
