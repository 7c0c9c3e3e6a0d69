#pragma once

namespace motolane {

// The game's clock on a screen: the rules always run 60 frames per game
// second, however often the display refreshes. Each refresh is owed as many
// whole frames as real time has passed since the last one: none on a refresh
// that comes early, one at 60 Hz, several on a slow display. A refresh a
// little early still counts as on time, so a 60 Hz display whose refreshes
// jitter gets exactly one frame each. After a long stall (a slow machine, a
// debugger) the frames beyond a handful are dropped: the game slows down
// rather than spiral into ever longer refreshes.
//
// The picture follows real time between game frames: it stands behind the
// last frame by as much as real time has yet to reach it, never before the
// frame ahead of it and never past the last one. A display that refreshes once
// per frame, on time, is shown the last frame as it is; one that refreshes
// more often is shown each refresh a little further between the last two.
class GameClock {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;
    static constexpr int mostFramesPerRefresh = 4;
    // Share of a frame a refresh may come early and still be owed that frame.
    static constexpr double onTimeShare = 0.25;

    // The frames owed `realSeconds` after the last refresh.
    int framesFor(double realSeconds);
    // Real time run past the last owed frame, in seconds (negative when a
    // refresh came a little early).
    double lead() const { return owed_ * frameSeconds; }
    // Where between the last two frames the refresh's picture stands: 1 at
    // the last one, 0 at the one before.
    float drawShare() const { return static_cast<float>(1.0 - behind_); }
    // Forgets time owed, as after the page was hidden.
    void reset() {
        owed_ = 0.0;
        behind_ = 0.0;
    }

private:
    // In frames.
    double owed_ = 0.0;
    // How far the picture stands behind the last frame, in frames (0 to 1).
    double behind_ = 0.0;
};

}  // namespace motolane
