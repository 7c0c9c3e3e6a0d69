/*
 * Stores each setting in the preferences as soon as it changes and redraws the marks and slider
 * from what is stored. The preferences are the only record of the choices, so refresh() can run at
 * any time. choose() and sensitivityChanged() call onChange after storing, so a listener reads the
 * new value.
 */
#include "game/frontend/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/SettingKeys.h"
#include "game/frontend/SteeringSettings.h"

namespace motolane {

bool SettingsPanel::holds(const Choice& choice) const {
    PreferenceStore& prefs = runtime().services().prefs();
    if (choice.key == SettingKeys::steering) {
        // Until the player chooses, the platform's default is the one in force.
        const bool touch = SteeringSettings::read(prefs, runtime().services().input()).touch;
        return touch == (choice.value == SettingKeys::touch);
    }
    const std::string stored = prefs.getString(choice.key);
    // With nothing stored, the choice flagged as default counts as the one in force.
    return stored.empty() ? choice.isDefault : stored == choice.value;
}

void SettingsPanel::choose(std::string_view key, std::string_view value) {
    runtime().services().prefs().setString(key, std::string(value));
    refresh();
    if (onChange) onChange();
}

void SettingsPanel::calibrate() {
    const Input* input = runtime().services().input();
    PreferenceStore& prefs = runtime().services().prefs();
    if (input == nullptr || !input->motionSensor()) {
        if (calibration != nullptr) calibration->text = "No motion sensor answers";
        return;
    }
    const float level = input->deviceTilt();
    // Preferences take the level as an integer, so 0.5 g is stored as 500.
    prefs.setInt(SettingKeys::tiltLevel, static_cast<int>(std::lround(level * 1000.0f)));
    if (calibration != nullptr) {
        // A reading can pass 1 g when the device is moved, and asin has no result there, hence the
        // clamp. A level of 0.5 shows as 30 degrees.
        const long degrees = std::lround(std::asin(std::clamp(level, -1.0f, 1.0f)) * 180.0 / 3.14159265358979);
        calibration->text = "This hold is level (" + std::to_string(degrees) + "\u00B0)";
    }
}

void SettingsPanel::sensitivityChanged(float value) {
    PreferenceStore& prefs = runtime().services().prefs();
    prefs.setInt(SettingKeys::sensitivity, static_cast<int>(std::lround(value)));
    if (onChange) onChange();
}

void SettingsPanel::refresh() {
    for (const Choice& choice : choices) {
        if (choice.mark != nullptr) choice.mark->setActive(holds(choice));
    }
    PreferenceStore& prefs = runtime().services().prefs();
    if (sensitivity != nullptr) {
        // Set silently, so showing the stored value does not count as a change by the player.
        sensitivity->setValueWithoutNotify(
            static_cast<float>(prefs.getInt(SettingKeys::sensitivity, SettingKeys::defaultSensitivity)));
    }
}

}  // namespace motolane
