#pragma once

#include <array>

namespace motolane {

// Picks the share of the output resolution the 3D scene is drawn at, from the
// time frames take to draw: a level down (10% fewer pixels per side) while
// frames run over budget, a level up when the level above is expected to fit
// with room to spare. A level found too slow is not tried again for a while,
// so the choice settles instead of see-sawing.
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

    Settings settings_;
    int level_ = 0;
    int sinceChange_ = 0;
    double average_ = 0.0;
    double clock_ = 0.0;
    // When each level was last found too slow (negative: never).
    std::array<double, maxLevels> slowSince_{};
};

}  // namespace motolane
