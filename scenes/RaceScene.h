#pragma once

namespace motolane {

class GameObject;
class Runtime;
class SoundBank;

// The race scene, built in code: the race controller, the road, the five
// environments, the nine bikes, the camera rig and the screen.
namespace RaceScene {
void build(Runtime& runtime, const SoundBank& sounds);
// The placeholder tagged "empty" that a lane-change driver holds once its
// target is gone; it stands on no lane, so no lane change ever picks it.
GameObject& placeholder(Runtime& runtime);
}  // namespace RaceScene

}  // namespace motolane
