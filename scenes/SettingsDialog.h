#pragma once

namespace motolane {

class GameObject;
class WidgetFactory;

// The dialog of the player's controls and display settings: steering (tilt or
// touch), its sensitivity and CALIBRATE, left-handed, haptics, graphics and,
// on the desktop, full screen. Built hidden over `canvas`; DONE hides it.
class SettingsDialog {
public:
    static GameObject& build(WidgetFactory& w, GameObject& canvas, bool desktop);
};

}  // namespace motolane
