/*
 * Puts a captioned strip on its own high-sorted canvas and hands both to a StorageNoticeStrip
 * component. The strip starts inactive and its caption empty, so nothing shows until the strip is
 * switched on.
 */
#include "scenes/StorageNoticeFactory.h"

#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/StorageNoticeStrip.h"
#include "scenes/UiFactory.h"

namespace motolane {

namespace {

// Over the HUD, the menu's panels and the ghost's canvas.
constexpr int noticeSortOrder = 40;
// Between the coin bar and the corner opposite it, and tall enough for three lines.
constexpr float stripWidth = 660.0f;
constexpr float stripHeight = 78.0f;
constexpr Vec2 rideStripSize{500.0f, 96.0f};
constexpr Colour stripColour{0.55f, 0.12f, 0.08f, 0.92f};

}  // namespace

void StorageNoticeFactory::build(Runtime& runtime, bool inRide) {
    // Kept as a named local so that it lives until build returns and spans all the objects made
    // below.
    PresentationScope dressing(runtime);
    UiFactory ui(runtime);
    GameObject& canvas = ui.canvas("storage notice canvas", noticeSortOrder);
    const RectLayout place =
        inRide ? RectLayout::anchored({0.0f, 0.0f}, {16.0f, 16.0f}, rideStripSize, {0.0f, 0.0f})
               : RectLayout::anchored({0.5f, 1.0f}, {0.0f, -6.0f}, {stripWidth, stripHeight}, {0.5f, 1.0f});
    Image& strip = ui.panel(canvas, "storage notice", place, stripColour);
    strip.raycastTarget = false;
    Text& caption =
        ui.label(strip.gameObject(), "storage notice text", RectLayout::stretched({12.0f, 4.0f}, {-12.0f, -4.0f}), "",
                 16, TextAlignment::MiddleCentre, Colour::white());
    // Sits on the canvas rather than on the strip, so switching the strip off does not switch off
    // the object that carries this component.
    auto& shown = canvas.addComponent<StorageNoticeStrip>();
    shown.strip = &strip.gameObject();
    shown.caption = &caption;
    strip.gameObject().setActive(false);
}

}  // namespace motolane
