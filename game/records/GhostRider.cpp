#include "game/records/GhostRider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// The HUD's distance counts a metre for every 150 units of road.
constexpr float kUnitsPerMetre = 150.0f;

std::string gapCaption(float metres) {
    const long tenths = std::lround(std::fabs(metres) * 10.0f);
    if (tenths == 0) return "GHOST: LEVEL";
    const std::string shown = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return std::string("GHOST ") + (metres > 0.0f ? "AHEAD " : "BEHIND ") + shown + " m";
}

}  // namespace

void GhostRider::lateUpdate() {
    if (over_ || !source) return;
    // A paused ride holds its ghost where it is, or the ghost would ride away meanwhile.
    if (runtime().timeScale() == 0.0f) return;
    position_ = source->step();
    if (!position_) {
        over_ = true;
        if (model != nullptr) model->setActive(false);
        if (gapText != nullptr) gapText->text = "GHOST: FINISHED";
        if (gapPanel != nullptr) gapPanel->setActive(runtime().findWithTag(Tag::Player) != nullptr);
        return;
    }
    if (model != nullptr) {
        model->setActive(true);
        model->transform().setPosition(*position_);
    }
    // Along the road only: the lanes are no lead. Once the live bike is gone
    // (the result panel is up) the line goes with it.
    const GameObject* bike = runtime().findWithTag(Tag::Player);
    if (gapPanel != nullptr) gapPanel->setActive(bike != nullptr);
    if (bike == nullptr) return;
    gap_ = (position_->z - bike->transform().position().z) / kUnitsPerMetre;
    if (gapText != nullptr) gapText->text = gapCaption(gap_);
}

}  // namespace motolane
