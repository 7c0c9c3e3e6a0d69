#include "game/rider/vibrate.h"

namespace motolane {

void vibrate::vibratae() {}

}  // namespace motolane
