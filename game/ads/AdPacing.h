#pragma once

#include <optional>

namespace motolane {

// How often an unasked full-screen ad may come up: only on every third
// opportunity, at least 90 s of real time after the last one, and never
// while a ride is going on. The player's own rewarded videos do not count.
class AdPacing {
public:
    static constexpr int opportunitiesPerShow = 3;
    static constexpr double secondsBetweenShows = 90.0;

    // One more chance to show a card at `now`; whether one may come up.
    bool opportunity(double now, bool rideInProgress);
    // A card did come up at `now`.
    void shown(double now);

    int opportunitiesSinceShow() const { return opportunities_; }

private:
    int opportunities_ = 0;
    std::optional<double> lastShow_;
};

}  // namespace motolane
