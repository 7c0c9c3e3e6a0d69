#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace motolane {

class GamePlayController;
class Text;

// The close call as the rider reads it: "CLOSE CALL +N" springs up over the
// road's far end, clear of the HUD and the bike, larger for a larger award,
// with "N IN A ROW" under it while close calls follow each other. It reads
// what the rules counted and awarded; the row is for show only.
class CloseCallBanner : public Behaviour {
public:
    static constexpr float showSeconds = 1.2f;
    static constexpr float springSeconds = 0.15f;
    // A close call within this long of the last one continues the row.
    static constexpr float rowSeconds = 4.0f;
    static constexpr int smallestFont = 30;
    static constexpr int largestFont = 72;

    GamePlayController* race = nullptr;
    Text* label = nullptr;
    Text* row = nullptr;

    // The font size for an award: one step per doubling, from 10 points up.
    static int fontFor(int award);
    int inARow() const { return inARow_; }

    void lateUpdate() override;

private:
    void show(int award);
    void animate();

    int seenCount_ = 0;
    bool labelWasUp_ = false;
    std::string lastSaid_;
    int inARow_ = 0;
    int award_ = 0;
    float shownAt_ = -100.0f;
};

}  // namespace motolane
