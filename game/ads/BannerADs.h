#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The menu's banners: the top-left and top-right ones while its panel shows.
// Every request goes through the ad manager and only while there is one.
class BannerADs : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace motolane
