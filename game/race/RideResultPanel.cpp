/*
 * Turns the change in the stored coins into running counters. Enabling the panel notes the bank as
 * it stands and zeroes the counters; the first update after that takes the bank's rise as the
 * ride's credit, and later updates treat a further rise as the doubled reward. Each frame the
 * shown values move toward those targets and are written to whichever labels are set.
 */
#include "game/race/RideResultPanel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"

namespace motolane {

namespace {

// Rounds to the nearest whole number, halves upward: 59.5 shows as 60.
std::string whole(float value) { return std::to_string(static_cast<long long>(std::floor(value + 0.5f))); }

}  // namespace

const char* RideResultPanel::titleFor(const char* ending) {
    if (ending != nullptr && std::strcmp(ending, "crash") == 0) return "CRASHED";
    if (ending != nullptr && std::strcmp(ending, "timeover") == 0) return "TIME UP";
    return "RIDE OVER";
}

// The pace comes from the gap still left, so it eases as the gap shrinks, until slowestCount takes
// over below a gap of 72. From 0 to 600 in a 0.1 second frame the pace is 500, which gives 50.
float RideResultPanel::countedOn(float shown, float target, float seconds) {
    const float gap = target - shown;
    if (gap <= 0.0f) return target;
    const float pace = std::max(slowestCount, gap / countSeconds);
    return std::min(target, shown + pace * seconds);
}

int RideResultPanel::bankNow() const { return runtime().services().prefs().getInt(PreferenceKeys::lastscore); }

void RideResultPanel::onEnable() {
    // The panel opens just before the rules add the ride to the bank.
    bankBefore_ = bankNow();
    // An empty credit makes the next update measure it afresh for this opening.
    credit_.reset();
    shownEarned_ = 0.0f;
    shownBank_ = static_cast<float>(bankBefore_);
    shownDoubled_ = 0.0f;
    if (title != nullptr) title->text = titleFor(race != nullptr ? race->ending() : nullptr);
    if (rulesBank != nullptr) rulesBank->colour.a = 0.0f;
    if (doubled != nullptr) doubled->text.clear();
    if (earned != nullptr) earned->text = "+0";
    if (bank != nullptr) bank->text = whole(shownBank_);
}

void RideResultPanel::update() {
    // Real time: the world behind may stand still (time scale 0) while these count.
    const float seconds = runtime().unscaledDeltaTime();
    const int target = bankNow();
    // What the ride earned is what the rules added to the bank as the panel opened.
    if (!credit_) credit_ = race != nullptr && race->ending() != nullptr ? std::max(0, target - bankBefore_) : 0;
    // With 100 before the ride, a credit of 50 and a bank now at 200, the extra is 50.
    const int extra = std::max(0, target - bankBefore_ - *credit_);
    shownEarned_ = countedOn(shownEarned_, static_cast<float>(*credit_), seconds);
    shownBank_ = countedOn(shownBank_, static_cast<float>(target), seconds);
    if (earned != nullptr) earned->text = "+" + whole(shownEarned_);
    if (bank != nullptr) bank->text = whole(shownBank_);
    if (extra > 0) {
        shownDoubled_ = countedOn(shownDoubled_, static_cast<float>(extra), seconds);
        if (doubled != nullptr) doubled->text = "DOUBLE REWARD +" + whole(shownDoubled_);
    }
}

}  // namespace motolane
