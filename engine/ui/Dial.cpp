/*
 * Turns a value into a needle angle, and a screen rectangle into the pivot and mark radius.
 */
#include "engine/ui/Dial.h"

#include <algorithm>

namespace motolane {

float Dial::angleOf(float shown) const {
    const float share = maxValue > 0.0f ? std::clamp(shown / maxValue, 0.0f, 1.0f) : 0.0f;
    // By default 125 of 250 is share 0.5: 180 - 90 = 90 degrees, straight up.
    return startAngle + (endAngle - startAngle) * share;
}

Vec2 Dial::pivotIn(const Rect& screen) const {
    return {screen.centre().x, screen.min.y + screen.height() * pivotShare};
}

float Dial::radiusIn(const Rect& screen) const {
    const float up = screen.max.y - pivotIn(screen).y;
    return std::max(0.0f, std::min(screen.width() * 0.5f, up) - 4.0f);
}

}  // namespace motolane
