#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The ride's failure screen: two banners and one full-screen ad when it shows.
// Every request goes through the ad manager and only while there is one.
class FailAds : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace motolane
