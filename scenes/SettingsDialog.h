#pragma once

namespace motolane {

class GameObject;
class WidgetFactory;

// The dialog of the player's controls and display settings: steering (tilt or
// touch), its sensitivity and CALIBRATE, left-handed, haptics, graphics and,
// on the desktop, full screen. Built hidden on a canvas of its own over every
// other, the house-ad banners included, as a dialog that holds the screen
// until DONE hides it.
namespace SettingsDialog {
GameObject& build(WidgetFactory& w, bool desktop);
}  // namespace SettingsDialog

}  // namespace motolane
