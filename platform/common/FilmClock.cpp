#include "platform/common/FilmClock.h"

namespace motolane {

int FilmClock::framesFor(double realSeconds) {
    if (paused_) return 0;
    return clock_.framesFor(realSeconds * speed_);
}

bool FilmClock::key(Key key) {
    switch (key) {
        case Key::Space:
        case Key::P:
            paused_ = !paused_;
            // Going on again starts from now, not from when the pause began.
            clock_.reset();
            return true;
        case Key::Digit1: speed_ = 0.5; return true;
        case Key::Digit2: speed_ = 1.0; return true;
        case Key::Digit3: speed_ = 2.0; return true;
        case Key::Digit4: speed_ = 4.0; return true;
        default: return false;
    }
}

}  // namespace motolane
