#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

// The quit confirmation's hook; it asks for nothing.
// Every request goes through the ad manager and only while there is one.
class QuitAds : public Behaviour {};

}  // namespace motolane
