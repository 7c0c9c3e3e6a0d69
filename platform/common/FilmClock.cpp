#include "platform/common/FilmClock.h"

namespace motolane {

int FilmClock::framesFor(double realSeconds) {
    // Time paused is never fed to the game clock, so going on again starts
    // from where the picture stood when the pause began.
    if (paused_) return 0;
    return clock_.framesFor(realSeconds * speed_);
}

bool FilmClock::refresh(double realSeconds, const Step& step) {
    const int frames = framesFor(realSeconds);
    for (int i = 0; i < frames && !over_; ++i) over_ = !step();
    return !over_;
}

bool FilmClock::key(Key key) {
    switch (key) {
        case Key::Space:
        case Key::P: paused_ = !paused_; return true;
        case Key::Digit1: speed_ = 0.5; return true;
        case Key::Digit2: speed_ = 1.0; return true;
        case Key::Digit3: speed_ = 2.0; return true;
        case Key::Digit4: speed_ = 4.0; return true;
        default: return false;
    }
}

}  // namespace motolane
