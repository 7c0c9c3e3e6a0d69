#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// A placeholder for a vibration control that the scenes still reference; it
// does nothing.
class vibrate : public Behaviour {
public:
    void vibratae();
};

}  // namespace motolane
