#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// A panel that asks for an interstitial when it goes.
// Every request goes through the ad manager and only while there is one.
class InterstialADs : public Behaviour {
public:
    void onDisable() override;
};

}  // namespace motolane
