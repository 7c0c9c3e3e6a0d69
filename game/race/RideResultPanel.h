#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace motolane {

class GamePlayController;
class Text;

// The result panel as the rider reads it: a title that says how the ride
// ended, what this ride earned beside the bank, both counting up, and the
// coins a double reward adds once it is paid. It sits on the panel and shows
// what the rules recorded; it records nothing. The rules' own bank label
// keeps its text and is drawn clear, so its count-up here can run.
class RideResultPanel : public Behaviour {
public:
    // Coins a second the counters run at, at least; a large sum takes countSeconds.
    static constexpr float slowestCount = 60.0f;
    static constexpr float countSeconds = 1.2f;

    GamePlayController* race = nullptr;
    Text* title = nullptr;
    Text* earned = nullptr;
    Text* bank = nullptr;
    Text* doubled = nullptr;
    Text* rulesBank = nullptr;

    // "CRASHED", "TIME UP" or "RIDE OVER", for the way a ride ended.
    static const char* titleFor(const char* ending);
    // A counter shown at `shown` a frame of `seconds` later, on its way to `target`.
    static float countedOn(float shown, float target, float seconds);

    void onEnable() override;
    void update() override;

private:
    int bankNow() const;

    int bankBefore_ = 0;
    std::optional<int> credit_;
    float shownEarned_ = 0.0f;
    float shownBank_ = 0.0f;
    float shownDoubled_ = 0.0f;
};

}  // namespace motolane
