/*
 * Refreshes the two power-up chips on every update from the seconds left on the bike's
 * PickupEffects; with no bike or no such component both count as 0 and are hidden.
 */
#include "game/race/PowerTimers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rider/PickupEffects.h"

namespace motolane {

std::string PowerTimers::textFor(const char* name, float secondsLeft) {
    // Rounds up, so a running timer does not read 0.0: 4.13 s becomes 4.2, written as the whole
    // part 4 and 42 % 10 = 2.
    const float tenths = std::ceil(std::max(0.0f, secondsLeft) * 10.0f) / 10.0f;
    std::string seconds = std::to_string(static_cast<int>(tenths)) + "." +
                          std::to_string(static_cast<int>(std::lround(tenths * 10.0f)) % 10);
    return std::string(name) + " " + seconds + " s";
}

void PowerTimers::show(Chip& chip, float secondsLeft) {
    if (chip.chip == nullptr) return;
    const bool running = secondsLeft > 0.0f;
    if (chip.chip->activeSelf() != running) chip.chip->setActive(running);
    if (!running) return;
    // The longest stretch seen sets the full bar, so a magnet made longer by upgrades still starts full.
    chip.fullSeconds = std::max(chip.fullSeconds, secondsLeft);
    if (chip.label != nullptr) chip.label->text = textFor(chip.name, secondsLeft);
    // With 8 full seconds and 2 left, the bar is a quarter of barWidth.
    if (chip.bar != nullptr)
        chip.bar->rect.sizeDelta.x = chip.barWidth * std::clamp(secondsLeft / chip.fullSeconds, 0.0f, 1.0f);
}

void PowerTimers::update() {
    // Looked up until it is found, then kept.
    if (effects_ == nullptr && bike != nullptr) effects_ = bike->getComponent<PickupEffects>();
    show(magnet, effects_ != nullptr ? effects_->magnetSecondsLeft() : 0.0f);
    show(boost, effects_ != nullptr ? effects_->boostSecondsLeft() : 0.0f);
}

}  // namespace motolane
