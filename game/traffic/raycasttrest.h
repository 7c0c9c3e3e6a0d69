#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The lane-change driver of a traffic vehicle. The flags it shares with the
// rider's horn and the side sensors are the session's (LaneFlags in GameState).
class raycasttrest : public Behaviour {};

}  // namespace motolane
