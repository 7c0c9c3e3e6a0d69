#pragma once

#include <array>

namespace motolane {

// Picks the share of the output resolution the 3D scene is drawn at, from the
// time frames take to draw: a level down (10% fewer pixels per side) while
// frames run over budget, a level up when the level above is expected to fit
// with room to spare, because it or a larger level was last seen to, or by a
// guess from its pixels. A level found too slow is not tried again for a
// while, so the choice settles instead of see-sawing.
class ResolutionScaler {
public:
    struct Settings {
        // Seconds a frame may take: 60 frames a second.
        double budget = 1.0 / 60.0;
        // Lowest share of the output size along each side.
        int levels = 6;
        // Frames to let pass after a change before judging again.
        int settleFrames = 20;
        // How long a level found too slow is left alone.
        double retrySeconds = 5.0;
    };

    ResolutionScaler();
    explicit ResolutionScaler(Settings settings);

    // The time the last frame took to draw (not counting the wait for the display).
    void addFrame(double seconds);
    // 1 for full size, down to 0.5.
    float scale() const;
    int level() const { return level_; }

private:
    static constexpr int maxLevels = 8;
    float scaleAt(int level) const;
    bool expectedToFit(int level) const;
    void moveTo(int level);

    Settings settings_;
    int level_ = 0;
    int sinceChange_ = 0;
    double average_ = 0.0;
    double clock_ = 0.0;
    // When each level was last found too slow (negative: never).
    std::array<double, maxLevels> slowSince_{};
    // Whether each level last had room to spare (forgotten when a visit finds
    // it too slow throughout). It tells what no guess from the pixels can:
    // full size draws straight into the window, while every smaller level
    // pays for a scene target and the copy that scales it up; and a passing
    // slow spell need not keep the scene small.
    std::array<bool, maxLevels> roomAt_{};
    bool roomThisVisit_ = false;
};

}  // namespace motolane
