/*
 * Clips the ray's stretch from 0 to maxDistance against the widened box's x, y and z slabs in
 * turn; the ray meets the box if some stretch is left after all three.
 */
#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace motolane {

bool SweepAndPrune::rayMeetsWidened(const BroadPhaseEntry& entry, Vec3 origin, Vec3 unitDirection, float maxDistance,
                                    float slack) {
    // The negated test turns away a NaN x bound as well as an empty box.
    if (!(entry.minX <= entry.maxX)) return false;
    const float lows[3] = {entry.minX - slack, entry.minY - slack, entry.minZ - slack};
    const float highs[3] = {entry.maxX + slack, entry.maxY + slack, entry.maxZ + slack};
    const float starts[3] = {origin.x, origin.y, origin.z};
    const float speeds[3] = {unitDirection.x, unitDirection.y, unitDirection.z};
    float enter = 0.0f;
    float leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this slab: dividing could give 0/0, so only the start decides.
        if (std::fabs(speeds[i]) < 1e-12f) {
            if (starts[i] < lows[i] || starts[i] > highs[i]) return false;
            continue;
        }
        float near = (lows[i] - starts[i]) / speeds[i];
        float far = (highs[i] - starts[i]) / speeds[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace motolane
