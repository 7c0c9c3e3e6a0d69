#pragma once

#include <optional>
#include <utility>

namespace motolane {

class GlfwWindow;
class PreferenceStore;

// The desktop window's settings: full screen (the settings' switch and F11,
// each saved) and the size the player last gave the window.
class WindowSettings {
public:
    // The size to open the window at: the saved one, for a run that asked for the default size.
    static std::pair<int, int> openingSize(PreferenceStore& prefs, int width, int height);
    // Each frame: follows the switch, saves what F11 did and the size a resize left.
    void frame(PreferenceStore& prefs, GlfwWindow& window);

private:
    std::optional<bool> fullscreen_;
    std::pair<int, int> size_{};
};

}  // namespace motolane
