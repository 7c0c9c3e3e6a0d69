#include "game/ads/AdsManager.h"
#include "game/race/GamePlayController.h"

// The ride's own banner, top left, clear of the HUD.
namespace motolane {

void GamePlayController::onEnable() {
    if (AdsManager* ads = AdsManager::instance(*this)) ads->ShowBannerTopLeft();
}

void GamePlayController::onDisable() {
    // What the ride showed, it hides when it goes.
    if (AdsManager* ads = AdsManager::instance(*this)) ads->HideBannerTopLeft();
}

}  // namespace motolane
