#include "platform/desktop/WindowSettings.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/SettingKeys.h"
#include "platform/desktop/GlfwWindow.h"

namespace motolane {

namespace {

constexpr int defaultWidth = 1280;
constexpr int defaultHeight = 720;
constexpr int smallestSaved = 320;

}  // namespace

std::pair<int, int> WindowSettings::openingSize(PreferenceStore& prefs, int width, int height) {
    if (width != defaultWidth || height != defaultHeight) return {width, height};
    const int savedWidth = prefs.getInt(SettingKeys::windowWidth);
    const int savedHeight = prefs.getInt(SettingKeys::windowHeight);
    if (savedWidth < smallestSaved || savedHeight < smallestSaved) return {width, height};
    return {savedWidth, savedHeight};
}

void WindowSettings::frame(PreferenceStore& prefs, GlfwWindow& window) {
    const bool now = window.fullscreen();
    if (fullscreen_ && *fullscreen_ != now) {
        // F11: the window changed by itself, and the switch follows it.
        prefs.setString(SettingKeys::fullScreen, now ? SettingKeys::on : SettingKeys::off);
    } else if ((prefs.getString(SettingKeys::fullScreen) == SettingKeys::on) != now) {
        window.toggleFullscreen();
    }
    fullscreen_ = window.fullscreen();
    if (*fullscreen_) return;
    // Only a size the player gave by resizing is saved, not the one the window opened at.
    const std::pair<int, int> size = window.windowSize();
    if (size_.first != 0 && size != size_ && size.first >= smallestSaved && size.second >= smallestSaved) {
        prefs.setInt(SettingKeys::windowWidth, size.first);
        prefs.setInt(SettingKeys::windowHeight, size.second);
    }
    size_ = size;
}

}  // namespace motolane
