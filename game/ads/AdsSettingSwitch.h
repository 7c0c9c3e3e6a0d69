#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;

// The settings panel's ads switch: its two buttons write the saved "ads"
// setting, and its two marks show which way it is set, refreshed every frame
// as the menu's own sound and music marks are.
class AdsSettingSwitch : public Behaviour {
public:
    GameObject* onMark = nullptr;
    GameObject* offMark = nullptr;

    void update() override;
    void SetAds(bool on);
    bool adsOn() const;
};

}  // namespace motolane
