/*
 * Compares before writing, so the caption and the strip are touched only when the notice changes;
 * an empty notice hides the strip but still clears the caption.
 */
#include "game/frontend/StorageNoticeStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/GameState.h"

namespace motolane {

void StorageNoticeStrip::start() { update(); }

void StorageNoticeStrip::update() {
    const std::string notice = gameState(*this).storage.shown();
    if (caption != nullptr && caption->text != notice) caption->text = notice;
    if (strip != nullptr && strip->activeSelf() == notice.empty()) strip->setActive(!notice.empty());
}

}  // namespace motolane
