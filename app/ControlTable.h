#pragma once

#include "platform/common/ControlBindings.h"

namespace motolane {

// The game's buttons for the keyboard, the gamepad and the page.
ControlBindings controlTable();

}  // namespace motolane
