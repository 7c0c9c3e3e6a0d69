#pragma once

#include <functional>

namespace motolane {

class KeyboardControls;
class GameClock;
class Runtime;

// The per-frame functions of every windowed platform: the desktop calls them
// in its loop, the browser from its animation frame.
namespace FrameStep {
// Called before every tick with the game seconds run so far.
using BeforeFrame = std::function<void(double played)>;
// Called after every tick; false ends the run.
using AfterFrame = std::function<bool()>;

// One game frame of `seconds`: feeds the controls, runs the caller's
// hook, ticks the runtime and lets the sound backend's clock run on.
void run(Runtime& runtime, KeyboardControls& controls, const BeforeFrame& beforeFrame, double seconds, double& played);
// One display refresh, `realSeconds` after the last: as many 1/60 s game
// frames as the clock owes. False once afterFrame has asked to end (the
// rest of the owed frames are not run).
bool refresh(Runtime& runtime, KeyboardControls& controls, GameClock& clock, const BeforeFrame& beforeFrame,
             const AfterFrame& afterFrame, double realSeconds, double& played);
}  // namespace FrameStep

}  // namespace motolane
