#include "platform/web/MotionTilt.h"

#include <algorithm>

namespace motolane {

float MotionTilt::fromMotion(float x, float y, int screenAngle) {
    const int angle = ((screenAngle % 360) + 360) % 360;
    // The screen's x axis in the device's axes, for each way the screen can turn.
    float alongScreenX = x;
    if (angle == 90) alongScreenX = -y;
    if (angle == 180) alongScreenX = -x;
    if (angle == 270) alongScreenX = y;
    // The reaction to gravity points away from the lowered edge.
    return std::clamp(-alongScreenX / gravity, -1.0f, 1.0f);
}

}  // namespace motolane
