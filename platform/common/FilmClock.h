#pragma once

#include <functional>
#include <optional>

#include "engine/input/Key.h"
#include "platform/common/GameClock.h"

namespace motolane {

// The clock of a replay shown as a film: the game's own 60 Hz clock, run at
// half, once, twice or four times real time, or held while paused. Space or
// P pauses and goes on, the keys 1 to 4 choose 0.5x, 1x, 2x and 4x.
//
// The picture stands between the film's last two frames as the game clock
// puts it, at film time: at 0.5x a 60 Hz display shows each frame twice, once
// halfway to it. Paused, the picture holds where it stood; once the film is
// over, it shows the last frame.
class FilmClock {
public:
    // One film frame; false, and no frame, once the film is over.
    using Step = std::function<bool()>;

    // The frames a refresh `realSeconds` after the last one owes the film.
    int framesFor(double realSeconds);
    // One display refresh `realSeconds` after the last: runs the frames owed
    // through `step`. False once the film is over.
    bool refresh(double realSeconds, const Step& step);
    // What the key does to the film; false for a key it has no use for.
    bool key(Key key);

    // Where between the film's last two frames the refresh's picture stands:
    // 1 at the last one, 0 at the one before.
    float drawShare() const { return over_ ? 1.0f : clock_.drawShare(); }
    bool over() const { return over_; }
    bool paused() const { return paused_; }
    double speed() const { return speed_; }

private:
    GameClock clock_;
    double speed_ = 1.0;
    bool paused_ = false;
    bool over_ = false;
};

}  // namespace motolane
