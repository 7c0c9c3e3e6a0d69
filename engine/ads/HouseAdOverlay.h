#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ads/AdPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec2.h"

namespace motolane {

class Button;
class GameObject;
class HouseAdScreen;
class Image;
class Text;

// Draws the house ad screen through the UI model, on a canvas above every
// other: banners as small static cards that take no presses, and the one
// full-screen card with its countdown and its close button "adclose". It
// also runs the screen's real-time clock, once a frame.
//
// Its objects are all made once, when it awakes, and only switched and
// filled in afterwards: showing an ad never creates an object, so the ids
// of the game's own objects are the same with ads on or off.
class HouseAdOverlay : public Behaviour {
public:
    static constexpr const char* tag = "housead";
    static constexpr const char* closeButton = "adclose";
    static constexpr int sortOrder = 1000;
    // House banners are drawn at this share of their size in ad units, so
    // they stay small beside the game's own HUD.
    static constexpr float bannerScale = 0.75f;
    static constexpr float margin = 8.0f;

    // One banner slot per placement the game has: a banner beyond them is
    // not drawn.
    explicit HouseAdOverlay(std::size_t bannerSlots) : banners_(bannerSlots) {}

    HouseAdScreen* screen = nullptr;

    // Moves the banners of one corner or edge further in by `offset` canvas
    // pixels (x inwards from the side, y inwards from the top or bottom), so
    // they keep clear of what the scene has there. A scene change clears it.
    void keepClear(AdPosition position, Vec2 offset);
    void clearAllOffsets();

    void awake() override;
    void update() override;
    void lateUpdate() override;
    // Brings the view in line with the screen now.
    void refresh();

private:
    struct BannerView {
        Handle<Image> panel;
        Handle<Text> title;
        Handle<Text> badge;
        Handle<Text> body;
    };
    struct CardView {
        Handle<GameObject> cover;
        Handle<Text> kind;
        Handle<Text> title;
        Handle<Text> body;
        Handle<Image> progress;
        Handle<Text> countdown;
        Handle<Text> closeCaption;
    };

    GameObject& child(GameObject& parent, const char* name);
    Text& label(GameObject& parent, const char* name, int fontSize);
    void buildBannerSlot(BannerView& view);
    void buildCard();
    void showBanners();
    void showCard();
    void updateCountdown();

    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::vector<BannerView> banners_;
    std::array<Vec2, 6> clearance_{};
    CardView card_;
};

}  // namespace motolane
