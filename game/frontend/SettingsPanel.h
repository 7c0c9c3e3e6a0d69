#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;
class Slider;
class Text;

// The player's controls and display settings: each button stores its choice
// in the preferences at once (where the ride, the controls and the window read
// it), and a gold mark stands behind the choice in force.
class SettingsPanel : public Behaviour {
public:
    // One button: pressing it stores `value` under `key`; `mark` shows while it holds.
    struct Choice {
        std::string key;
        std::string value;
        // What an unset key means.
        bool isDefault = false;
        GameObject* mark = nullptr;
    };

    std::vector<Choice> choices;
    Slider* sensitivity = nullptr;
    // What the last CALIBRATE did.
    Text* calibration = nullptr;
    // Called after every change, so a screen can apply it at once.
    std::function<void()> onChange;

    void onEnable() override { refresh(); }
    void choose(std::string_view key, std::string_view value);
    // Takes the device's present hold as level.
    void calibrate();
    void sensitivityChanged(float value);
    void refresh();

    // Whether the choice holds now, the platform's defaults included.
    bool holds(const Choice& choice) const;
};

}  // namespace motolane
