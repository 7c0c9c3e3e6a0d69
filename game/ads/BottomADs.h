#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// A panel's hook that asks for nothing; kept so the scenes can place it.
// Every request goes through the ad manager and only while there is one.
class BottomADs : public Behaviour {};

}  // namespace motolane
