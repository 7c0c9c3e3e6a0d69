#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The pause screen: a large banner while it shows. Leaving it shows no
// interstitial: "resume" goes straight back into a ride in progress.
// Every request goes through the ad manager and only while there is one.
class PauseAds : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace motolane
