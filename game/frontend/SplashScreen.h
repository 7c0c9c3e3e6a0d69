#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The splash scene's only behaviour: after a short wait it opens the main menu.
class SplashScreen : public Behaviour {
public:
    static constexpr float waitSeconds = 3.0f;

    void start() override;
    Routine LateLoad();
};

}  // namespace motolane
