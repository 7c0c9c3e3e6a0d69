#pragma once

#include <optional>

#include "engine/input/Key.h"
#include "platform/common/GameClock.h"

namespace motolane {

// The clock of a replay shown as a film: the game's own 60 Hz clock, run at
// half, once, twice or four times real time, or held while paused. Space or
// P pauses and goes on, the keys 1 to 4 choose 0.5x, 1x, 2x and 4x.
class FilmClock {
public:
    // The frames a refresh `realSeconds` after the last one owes the film.
    int framesFor(double realSeconds);
    // What the key does to the film; false for a key it has no use for.
    bool key(Key key);

    bool paused() const { return paused_; }
    double speed() const { return speed_; }

private:
    GameClock clock_;
    double speed_ = 1.0;
    bool paused_ = false;
};

}  // namespace motolane
