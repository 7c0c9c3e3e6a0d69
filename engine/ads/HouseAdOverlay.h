#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace motolane {

class GameObject;
class HouseAdScreen;
class Image;
class Text;

// Draws the house ad screen through the UI model, on a canvas above every
// other: banners as small static cards that take no presses, and the one
// full-screen card with its countdown and its close button "adclose". It
// also runs the screen's real-time clock, once a frame.
class HouseAdOverlay : public Behaviour {
public:
    static constexpr const char* tag = "housead";
    static constexpr const char* closeButton = "adclose";
    static constexpr int sortOrder = 1000;
    // House banners are drawn at this share of their size in ad units, so
    // they stay small beside the game's own HUD.
    static constexpr float bannerScale = 0.75f;
    static constexpr float margin = 8.0f;

    HouseAdScreen* screen = nullptr;

    void update() override;
    void lateUpdate() override;
    // Rebuilds the view now if the screen has changed.
    void refresh();

private:
    void rebuild();
    void buildBanners(GameObject& root);
    void buildFullScreen(GameObject& root);
    void updateCountdown();
    GameObject& child(GameObject& parent, const char* name);

    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    Handle<GameObject> view_;
    Handle<Text> countdown_;
    Handle<Image> progress_;
    float progressWidth_ = 0.0f;
};

}  // namespace motolane
