#pragma once

#include "engine/ui/RectLayout.h"

namespace motolane {

// The places on the ride's screen, one per piece of the HUD.
enum class HudSlot {
    topBar,       // score, distance and close calls, top centre
    pauseButton,  // top-right corner
    viewButton,   // beside pause
    rideStats,    // the OVER 100 and ONCOMING column, top left under the bar
    timer,        // top right under the bar
    speed,        // bottom centre, under the bike
    gas,          // the throttle thumb's corner
    brake,        // beside GAS, a gap between them
    horn,         // above GAS
    steerLeft,    // the steering pad under the other thumb
    steerRight,
    noticeChip,      // the heavy-traffic chip at the HUD's edge
    hintCard,        // first hint card, at the side, clear of the road
    secondHintCard,  // under the first
    infoCard,        // the information card the chip opens, the other side
    crashBanner,     // high over the road ahead
    speedDial,       // bottom centre, for a dial in place of the speed text
    powerIcons,      // a row under the top bar, for horn/magnet/boost icons
    popUp,           // over the road's far end, for short pop-ups
    lightBar,        // a strip along the top edge
    resultBox,       // the ride's result, centred
};

// Where the ride's HUD puts each piece, in canvas units. The canvas is laid out
// in physical units (see minimumPointsPerUnit): a unit is drawn no smaller than
// 0.62 points, so a 72-unit control is at least 44.6 points (CSS pixels on a
// page) and 20-unit text at least 12.4. A 1280x720 window keeps scale 1; larger
// windows scale up with their height.
//
// The canvas is 720 units high at most and about 630 on a landscape phone, so
// every place here fits a canvas 600 units high and 1000 wide.
//
// The layout is the same for every bike. The thumb controls sit in the two
// bottom corners (GAS, BRAKE and HORN under one thumb, the steering pad under
// the other); left-handed swaps the corners.
class HudLayout {
public:
    static constexpr float minimumPointsPerUnit = 0.62f;
    // The smallest control and text, in canvas units.
    static constexpr float minimumControl = 72.0f;
    static constexpr int minimumText = 20;
    // From the screen's edges, and between neighbouring controls.
    static constexpr float margin = 16.0f;
    static constexpr float gap = 28.0f;

    explicit HudLayout(bool leftHanded = false) : leftHanded_(leftHanded) {}

    bool leftHanded() const { return leftHanded_; }
    // The slot's rectangle inside the full canvas; the thumb slots mirrored
    // when left-handed.
    RectLayout rect(HudSlot slot) const;
    // Whether a slot follows the hand (GAS, BRAKE, HORN, the steering pad).
    static bool followsHand(HudSlot slot);
    // Left for right: anchors, pivot and position across the vertical middle.
    static RectLayout mirrored(const RectLayout& layout);

private:
    static RectLayout rightHanded(HudSlot slot);

    bool leftHanded_;
};

}  // namespace motolane
