#pragma once

namespace motolane {

class Runtime;

// A strip at the top of every screen that says what happens to the
// player's saved progress when something is wrong with it (a file moved
// aside, progress kept only in memory, changes lost at exit). Built as
// presentation on a canvas of its own over the others, so a ride's outputs
// never show it.
namespace StorageNoticeFactory {
// In a ride the strip sits low at the left, clear of the score bar and the dial.
void build(Runtime& runtime, bool inRide);
}  // namespace StorageNoticeFactory

}  // namespace motolane
