#include "engine/ads/HouseAds.h"

#include <utility>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace motolane {

HouseAds::HouseAds(std::vector<HouseAdCard> cards, std::size_t bannerSlots)
    : screen_(std::move(cards)), bannerSlots_(bannerSlots) {}

void HouseAds::attach(Runtime& runtime) {
    runtime.services().wire({.displayAds = &display_, .videoAds = &video_});
    GameObject& object = runtime.createObject("house ads");
    object.setTag(HouseAdOverlay::tag);
    object.setSurvivesLoads(true);
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.referenceResolution = referenceCanvasSize;
    canvas.matchWidthOrHeight = 1.0f;
    // The banners stay legible on a phone, as the game's own canvases do.
    canvas.minimumPointsPerUnit = 0.62f;
    canvas.sortOrder = HouseAdOverlay::sortOrder;
    auto& overlay = object.addComponent<HouseAdOverlay>(bannerSlots_);
    overlay.screen = &screen_;
    Handle<HouseAdOverlay> view = handleTo(overlay);
    // A card never outlives the screen it was asked for by: it ends, without
    // its reward, before the next scene is built.
    runtime.scenes().whenSceneChanges(overlay.token(), [this, view] {
        screen_.endForSceneChange();
        if (HouseAdOverlay* o = view.get()) {
            o->clearAllOffsets();
            o->refresh();
        }
    });
}

}  // namespace motolane
