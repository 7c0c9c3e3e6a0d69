/*
 * Turns the stored preferences and the input device's abilities into one set of steering values,
 * built anew on each call.
 */
#include "game/frontend/SteeringSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/SettingKeys.h"

namespace motolane {

float SteeringSettings::gainFor(int sensitivity) {
    const int clamped = std::clamp(sensitivity, 0, 100);
    // Equal slider steps multiply the gain equally: 0 gives 0.5, 75 about 1.41 and 100 gives 2.
    return std::exp2(static_cast<float>(clamped - 50) / 50.0f);
}

SteeringSettings SteeringSettings::read(PreferenceStore& prefs, const Input* input) {
    SteeringSettings settings;
    const bool sensor = input != nullptr && input->motionSensor();
    const bool touchScreen = input != nullptr && input->touchScreen();
    // The device's default is set first; a stored choice then overrides it, and an unset one
    // leaves it.
    settings.touch = touchScreen && !sensor;
    const std::string mode = prefs.getString(SettingKeys::steering);
    if (mode == SettingKeys::touch) settings.touch = true;
    if (mode == SettingKeys::tilt) settings.touch = false;
    settings.gain = gainFor(prefs.getInt(SettingKeys::sensitivity, SettingKeys::defaultSensitivity));
    settings.level = static_cast<float>(prefs.getInt(SettingKeys::tiltLevel)) / 1000.0f;
    return settings;
}

}  // namespace motolane
