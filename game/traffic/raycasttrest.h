#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The lane-change driver of a traffic vehicle. Its statics are shared with the
// rider's horn and the side sensors.
class raycasttrest : public Behaviour {
public:
    // Raised while the horn is held; every driver's forward ray is live then.
    static inline bool carhorns = false;
    static inline bool trafraycast = false;
    static inline bool rightback = false;
    static inline bool m_left = false;
    static inline bool leftback = false;
};

}  // namespace motolane
