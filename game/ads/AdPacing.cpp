/*
 * Counts chances outside rides; a chance refused for time stays counted, and only shown() resets
 * the count and the clock.
 */
#include "game/ads/AdPacing.h"

namespace motolane {

bool AdPacing::opportunity(double now, bool rideInProgress) {
    if (rideInProgress) return false;
    ++opportunities_;
    if (opportunities_ < opportunitiesPerShow) return false;
    return !lastShow_ || now - *lastShow_ >= secondsBetweenShows;
}

void AdPacing::shown(double now) {
    opportunities_ = 0;
    lastShow_ = now;
}

}  // namespace motolane
