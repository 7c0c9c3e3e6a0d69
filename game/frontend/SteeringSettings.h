#pragma once

namespace motolane {

class Input;
class PreferenceStore;

// How the player steers, as the settings say: by tilting the device or by
// holding the steering pad, how strongly, and which hold is level. Read
// afresh each frame, so a change in the settings applies at once.
struct SteeringSettings {
    // Touch steering holds the pad; tilt steering follows the sensor (or,
    // on a desktop, the keys and the stick).
    bool touch = false;
    // How far the tilt goes for a given hold: 1 is the game's own response.
    float gain = 1.0f;
    // The hold taken as level, in g.
    float level = 0.0f;

    // Unset keys take the defaults: tilt where a sensor has answered or no
    // finger has touched, touch on a touch screen without a sensor.
    static SteeringSettings read(PreferenceStore& prefs, const Input* input);
    // The slider's 0..100 to a gain: 50 gives 1, each end halves or doubles it.
    static float gainFor(int sensitivity);
};

}  // namespace motolane
