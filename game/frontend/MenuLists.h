#pragma once

namespace motolane {

// Positions in the main menu's `menues` list: its panels and the settings'
// on/off marks, by the fixed indexes its buttons switch. The menu scene
// builds the list by these names, and the menu's code reaches them so.
namespace MenuPanel {
enum : int {
    home = 0,
    garagePanel = 1,
    modePanel = 2,
    locationPanel = 3,
    loading = 4,
    stage = 5,
    freeRidePanel = 6,
    notice = 7,
    settingsPanel = 8,
    soundOnMark = 9,
    musicOnMark = 10,
    // The second music mark, on the home panel's badge.
    musicOnMark2 = 11,
    quitPanel = 12,
    soundOffMark = 13,
    musicOffMark = 14,
    count
};
}  // namespace MenuPanel

}  // namespace motolane
