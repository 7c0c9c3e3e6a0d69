#pragma once

namespace motolane {

class GameObject;
class RecordsScreen;
class Runtime;
class SoundBank;

// The menu's DAILY RIDE card and RECORDS button on the home screen, and the
// RECORDS screen with its tabs, its table of ten rows and the ghost switch.
class RecordsPanelFactory {
public:
    static RecordsScreen& build(Runtime& runtime, const SoundBank& sounds, GameObject& canvas, GameObject& home);
};

}  // namespace motolane
