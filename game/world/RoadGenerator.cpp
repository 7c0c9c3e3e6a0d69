#include "game/world/RoadGenerator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

bool RoadGenerator::isRider(const Collider& other) {
    // Any tag holding "Player" counts, so every collider of the bike does.
    return other.gameObject().tag().find(Tag::Player) != std::string::npos;
}

void RoadGenerator::onTriggerEnter(Collider& other) {
    if (!isRider(other) || justOnce) return;
    if (otherRoadBlock == nullptr) return;
    runtime().log().line("path generated");
    jumpOtherBlock();
    invoke([this] { SwitchRoadBlocks(); }, rearmDelay);
    // Set before the next report of the same step: a second collider of the
    // bike entering at once must not move the block again.
    justOnce = true;
}

void RoadGenerator::jumpOtherBlock() {
    // The numbering is the session's and never restarts, so the names keep
    // counting up across races.
    int& roadBlockCount = gameState(*this).road.roadBlockCount;
    otherRoadBlock->setName(ObjectName::road + std::to_string(roadBlockCount));
    ++roadBlockCount;
    otherRoadBlock->transform().translate({0.0f, 0.0f, BlockDistance}, Space::Self);
}

void RoadGenerator::SwitchRoadBlocks() { justOnce = false; }

void RoadGenerator::btn() {
    SceneManager& scenes = runtime().scenes();
    scenes.load(scenes.activeIndex());
}

}  // namespace motolane
