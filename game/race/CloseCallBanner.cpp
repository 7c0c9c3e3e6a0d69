/*
 * Turns the close-call label of the race rules into an animated banner. Each lateUpdate compares
 * the count and the label with what it saw last frame; a fresh "+N" goes to show, which records
 * the award, the time and the row length. Then animate works out size, fade and visibility from
 * the time since shownAt_, so a new award simply restarts the animation.
 */
#include "game/race/CloseCallBanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/race/GamePlayController.h"
#include "game/state/GameState.h"

namespace motolane {

// Eight points per doubling above an award of 10: 10 gives 30, 20 gives 38, 40 gives 46, and 640
// would give 78 but is held at 72. Smaller awards count as 10, which keeps the logarithm from
// going negative.
int CloseCallBanner::fontFor(int award) {
    const float doublings = std::log2(static_cast<float>(std::max(award, 10)) / 10.0f);
    return std::clamp(smallestFont + static_cast<int>(std::lround(doublings * 8.0f)), smallestFont, largestFont);
}

void CloseCallBanner::lateUpdate() {
    // A close call counts, or the rules' own label comes up or changes (the
    // "closecall" button's way): that label says what it was worth.
    const int count = gameState(*this).race.numCloseCALL;
    const Text3D* said = race != nullptr && race->closeCalltext != nullptr && race->closeCalltext->activeSelf()
                             ? race->closeCalltext->getComponentInChildren<Text3D>()
                             : nullptr;
    const bool fresh = said != nullptr && (count != seenCount_ || !labelWasUp_ || said->text != lastSaid_);
    // Saved after the comparison, and even while the label is down; a label that comes up later is
    // still fresh through labelWasUp_.
    seenCount_ = count;
    labelWasUp_ = said != nullptr;
    if (said != nullptr) lastSaid_ = said->text;
    if (fresh && said->text.size() > 1 && said->text[0] == '+') show(std::atoi(said->text.c_str() + 1));
    animate();
}

void CloseCallBanner::show(int award) {
    const float now = runtime().time();
    // shownAt_ starts at -100, so the first award begins a row of 1.
    inARow_ = now - shownAt_ <= rowSeconds ? inARow_ + 1 : 1;
    shownAt_ = now;
    award_ = award;
    if (label != nullptr) label->text = "CLOSE CALL +" + std::to_string(award);
    if (row != nullptr) row->text = inARow_ >= 2 ? std::to_string(inARow_) + " IN A ROW" : "";
}

void CloseCallBanner::animate() {
    const float age = runtime().time() - shownAt_;
    const bool shown = age >= 0.0f && age < showSeconds;
    for (Text* text : {label, row}) {
        if (text != nullptr && text->gameObject().activeSelf() != shown) text->gameObject().setActive(shown);
    }
    if (!shown || label == nullptr) return;
    // Springs up past its size, settles, and fades in its last fifth.
    const float spring = age < springSeconds ? 0.6f + 0.55f * age / springSeconds
                                             : 1.0f + 0.15f * std::max(0.0f, 1.0f - (age - springSeconds) * 5.0f);
    label->fontSize = static_cast<int>(std::lround(static_cast<float>(fontFor(award_)) * spring));
    // Opaque until 0.96 s, then down to clear at 1.2 s.
    const float fade = std::clamp((showSeconds - age) / (showSeconds * 0.2f), 0.0f, 1.0f);
    label->colour.a = fade;
    if (row != nullptr) row->colour.a = fade;
}

}  // namespace motolane
