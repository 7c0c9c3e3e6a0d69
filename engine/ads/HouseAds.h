#pragma once

#include <cstddef>
#include <vector>

#include "engine/ads/HouseAdCard.h"
#include "engine/ads/HouseAdScreen.h"
#include "engine/ads/HouseDisplayAdService.h"
#include "engine/ads/HouseVideoAdService.h"
#include "engine/core/Handle.h"

namespace motolane {

class HouseAdOverlay;
class Runtime;

// Both house ad services over one screen, and the overlay that draws it with
// a slot for each of the game's banner placements. Whoever owns this keeps it
// alive longer than the runtime it is attached to.
class HouseAds {
public:
    HouseAds(std::vector<HouseAdCard> cards, std::size_t bannerSlots);
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    HouseAdScreen& screen() { return screen_; }
    const HouseAdScreen& screen() const { return screen_; }
    HouseDisplayAdService& display() { return display_; }
    HouseVideoAdService& video() { return video_; }

    // Hands both services to the runtime, puts the overlay on an object that
    // survives scene loads, and ends any full-screen card at every load.
    void attach(Runtime& runtime);

private:
    HouseAdScreen screen_;
    std::size_t bannerSlots_;
    HouseDisplayAdService display_{screen_};
    HouseVideoAdService video_{screen_};
};

}  // namespace motolane
