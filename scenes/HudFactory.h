#pragma once

#include <vector>

namespace motolane {

class BIKECamera;
class GameObject;
class GamePlayController;
class HudLayout;
class Runtime;
class UiBuilder;
struct RiderParts;

// The race scene's screen: the riding HUD, the two control layouts, the nine
// panels the race controller switches, and the in-race buttons.
class HudFactory {
public:
    // Fills the controller's panels, layouts, HUD texts and throttle; `layout`
    // is the control layout the ride will show, whose throttle sets the limits.
    // `rider` holds the parts of the bike the ride shows, which the throttle,
    // brake and horn of both layouts act on (none when no bike shows).
    // `places` says where each piece goes.
    static void build(Runtime& runtime, GamePlayController& race, BIKECamera& views, int layout,
                      const RiderParts& rider, const HudLayout& places);

    // The touch steering pad under the thumb away from GAS, in the riding HUD;
    // built only for rides steered by touch.
    static void steeringPad(Runtime& runtime, GamePlayController& race, const HudLayout& places, float gain);

private:
    static GameObject& ridingHud(UiBuilder& ui, GameObject& canvas, GamePlayController& race,
                                 const HudLayout& places);
    static GameObject& controls(UiBuilder& ui, GameObject& canvas, int layout, BIKECamera& views,
                                const RiderParts& rider, const HudLayout& places);
    static GameObject& pausePanel(UiBuilder& ui, GameObject& canvas, GamePlayController& race);
    static GameObject& resultPanel(UiBuilder& ui, GameObject& canvas, GamePlayController& race,
                                   const HudLayout& places);
    static void rewardedVideo(UiBuilder& ui, GameObject& box, GameObject& panel);
    static GameObject& banner(UiBuilder& ui, GameObject& canvas, const char* name, const char* text, bool shown,
                              const HudLayout& places);
    // Hints 0 and 1 are cards at one side, 2 the heavy-traffic chip, 3 the card it opens.
    static GameObject& hint(UiBuilder& ui, GameObject& canvas, GamePlayController& race, int row, const char* name,
                            const char* text, const char* button, bool shown, const HudLayout& places);
};

}  // namespace motolane
