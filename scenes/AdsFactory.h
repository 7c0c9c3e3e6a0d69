#pragma once

#include "engine/ads/AdPosition.h"
#include "engine/math/Vec2.h"

namespace motolane {

class AdsManager;
class Runtime;

// The ad manager every scene carries, with its settings. Only the first one
// of a session stays; the others remove themselves.
namespace AdsFactory {
AdsManager& addManager(Runtime& runtime);
// Keeps this scene's banners at one position further in, clear of its HUD;
// without house ads on screen it does nothing.
void keepBannersClear(Runtime& runtime, AdPosition position, Vec2 offset);
}  // namespace AdsFactory

}  // namespace motolane
