/*
 * Watches the lane-change driver's resting flag and times the countdown itself from the moment the
 * flag goes up, then writes the result to the label and the bar. Either of the two may be absent.
 */
#include "game/rider/HornRestIcon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/traffic/raycasttrest.h"

namespace motolane {

namespace {

constexpr Colour ready{0.45f, 1.0f, 0.5f, 1.0f};
constexpr Colour waiting{1.0f, 1.0f, 1.0f, 0.85f};

}  // namespace

std::string HornRestIcon::textFor(bool resting, float secondsLeft) {
    if (!resting) return "READY";
    // Rounded up, so 6.2 reads "7 s". A rest that outlasts the countdown stays at "0 s" until the
    // flag drops.
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)))) + " s";
}

const raycasttrest* HornRestIcon::driver() {
    // Found once the ride's bike is out: the driver lives as long as the bike, and the bike as the scene.
    if (driver_ == nullptr && bike != nullptr) driver_ = bike->getComponentInChildren<raycasttrest>();
    return driver_;
}

void HornRestIcon::update() {
    const raycasttrest* horn = driver();
    const bool resting = horn != nullptr && horn->statecheckerBoss;
    // Only the change into resting sets the start; setting it every frame would hold the countdown
    // at ten.
    if (resting && !resting_) restedAt_ = runtime().time();
    resting_ = resting;
    const float left = resting ? restSeconds - (runtime().time() - restedAt_) : 0.0f;
    if (label != nullptr) {
        label->text = textFor(resting, left);
        label->colour = resting ? waiting : ready;
    }
    if (bar != nullptr) {
        const float share = std::clamp(left / restSeconds, 0.0f, 1.0f);
        bar->rect.sizeDelta.x = barWidth * share;
        bar->colour.a = resting ? 0.9f : 0.0f;
    }
}

}  // namespace motolane
