/*
 * Turns a HUD slot into a rectangle on the ride's canvas. rect() looks the slot up in one table
 * written for the right hand, and passes the result through mirrored() only when the rider is
 * left-handed and the slot belongs to a thumb control. A piece is therefore moved in one place,
 * and the left-handed screen follows from it.
 */
#include "scenes/HudLayout.h"

namespace motolane {

namespace {

// The anchor doubles as the pivot, so a position is the offset of the piece's own matching corner:
// {-m, m} at bottomRight keeps its right edge 16 units in and its bottom edge 16 up.
RectLayout at(Vec2 anchor, Vec2 position, Vec2 size) { return RectLayout::anchored(anchor, position, size, anchor); }

constexpr Vec2 topLeft{0.0f, 1.0f};
constexpr Vec2 topCentre{0.5f, 1.0f};
constexpr Vec2 topRight{1.0f, 1.0f};
constexpr Vec2 bottomLeft{0.0f, 0.0f};
constexpr Vec2 bottomCentre{0.5f, 0.0f};
constexpr Vec2 bottomRight{1.0f, 0.0f};
constexpr Vec2 centre{0.5f, 0.5f};

constexpr float m = HudLayout::margin;
constexpr float gasSide = 140.0f;
constexpr float brakeSide = 120.0f;
constexpr float padSide = 130.0f;
// Under the top bar, where the columns at the sides begin.
constexpr float underBar = -84.0f;
constexpr Vec2 cardSize{380.0f, 96.0f};

}  // namespace

RectLayout HudLayout::rightHanded(HudSlot slot) {
    switch (slot) {
        case HudSlot::topBar: return at(topCentre, {0.0f, -8.0f}, {700.0f, 64.0f});
        case HudSlot::pauseButton: return at(topRight, {-m, -8.0f}, {80.0f, 72.0f});
        // Clears the pause button: 16 margin, 80 width and a 16 gap put this right edge at -112.
        case HudSlot::viewButton: return at(topRight, {-m - 80.0f - 16.0f, -8.0f}, {120.0f, 72.0f});
        case HudSlot::rideStats: return at(topLeft, {20.0f, underBar}, {220.0f, 104.0f});
        case HudSlot::timer: return at(topRight, {-20.0f, underBar}, {220.0f, 40.0f});
        case HudSlot::speed: return at(bottomCentre, {0.0f, 10.0f}, {260.0f, 44.0f});
        case HudSlot::gas: return at(bottomRight, {-m, m}, {gasSide, gasSide});
        case HudSlot::brake: return at(bottomRight, {-m - gasSide - gap, m}, {brakeSide, brakeSide});
        case HudSlot::horn: return at(bottomRight, {-m, m + gasSide + gap}, {gasSide, 80.0f});
        case HudSlot::steerLeft: return at(bottomLeft, {m, m}, {padSide, padSide});
        case HudSlot::steerRight: return at(bottomLeft, {m + padSide + 20.0f, m}, {padSide, padSide});
        case HudSlot::noticeChip: return at(topRight, {-m, underBar - 48.0f}, {330.0f, 72.0f});
        case HudSlot::hintCard: return at(topLeft, {m, underBar - 112.0f}, cardSize);
        case HudSlot::secondHintCard: return at(topLeft, {m, underBar - 112.0f - cardSize.y - 12.0f}, cardSize);
        case HudSlot::infoCard: return at(topRight, {-m, underBar - 132.0f}, cardSize);
        case HudSlot::crashBanner: return RectLayout::anchored(centre, {0.0f, 150.0f}, {560.0f, 100.0f});
        case HudSlot::speedDial: return at(bottomCentre, {0.0f, 4.0f}, {300.0f, 170.0f});
        case HudSlot::powerIcons: return at(topCentre, {0.0f, underBar}, {360.0f, 72.0f});
        case HudSlot::popUp: return RectLayout::anchored(centre, {0.0f, 110.0f}, {480.0f, 80.0f});
        case HudSlot::lightBar: {
            // Both anchors lie on the top edge, so the width follows the canvas and sizeDelta.y is
            // the plain height of 12; the pivot at the top makes the strip hang down inside the
            // screen.
            RectLayout strip = RectLayout::stretched();
            strip.anchorMin = {0.0f, 1.0f};
            strip.pivot = {0.5f, 1.0f};
            strip.sizeDelta = {0.0f, 12.0f};
            strip.anchoredPosition = {};
            return strip;
        }
        case HudSlot::resultBox: return RectLayout::anchored(centre, {0.0f, 0.0f}, {620.0f, 500.0f});
    }
    // Reached only by a value outside the enum, since each enumerator returns above. Having no
    // default lets a compiler point out a slot added without a place.
    return {};
}

bool HudLayout::followsHand(HudSlot slot) {
    switch (slot) {
        case HudSlot::gas:
        case HudSlot::brake:
        case HudSlot::horn:
        case HudSlot::steerLeft:
        case HudSlot::steerRight: return true;
        default: return false;
    }
}

RectLayout HudLayout::rect(HudSlot slot) const {
    const RectLayout layout = rightHanded(slot);
    return leftHanded_ && followsHand(slot) ? mirrored(layout) : layout;
}

RectLayout HudLayout::mirrored(const RectLayout& layout) {
    RectLayout out = layout;
    // The two anchors trade places as they flip, which keeps min no greater than max. GAS goes
    // from anchor 1, pivot 1, x -16 to anchor 0, pivot 0, x 16; its size and height on the screen
    // stay.
    out.anchorMin.x = 1.0f - layout.anchorMax.x;
    out.anchorMax.x = 1.0f - layout.anchorMin.x;
    out.pivot.x = 1.0f - layout.pivot.x;
    out.anchoredPosition.x = -layout.anchoredPosition.x;
    return out;
}

}  // namespace motolane
