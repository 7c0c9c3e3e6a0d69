#pragma once

#include <vector>

#include "engine/graphics/Colour.h"
#include "game/race/PowerTimers.h"

namespace motolane {

class BIKECamera;
class Button;
class GameObject;
class GamePlayController;
class HudLayout;
class Runtime;
class Text;
class UiFactory;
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
    static GameObject& ridingHud(UiFactory& ui, GameObject& canvas, GamePlayController& race,
                                 const HudLayout& places);
    static GameObject& controls(UiFactory& ui, GameObject& canvas, int layout, BIKECamera& views,
                                const RiderParts& rider, const HudLayout& places);
    static GameObject& pausePanel(UiFactory& ui, GameObject& canvas, GamePlayController& race);
    static GameObject& resultPanel(UiFactory& ui, GameObject& canvas, GamePlayController& race,
                                   const HudLayout& places);
    static void rewardedVideo(UiFactory& ui, GameObject& box, GameObject& panel);
    // What the ride's moments show: the speedometer, the close-call pop-up,
    // the magnet's and boost's timers, the horn's rest and the police siren.
    static void speedDial(GameObject& hud, const HudLayout& places);
    static void moments(UiFactory& ui, GameObject& hud, GamePlayController& race, const RiderParts& rider,
                        const HudLayout& places);
    static PowerTimers::Chip powerChip(UiFactory& ui, GameObject& row, const char* name, const char* words, float x,
                                       Colour colour);
    static void hornRest(UiFactory& ui, Button& horn, const RiderParts& rider);
    static void siren(Runtime& runtime, GamePlayController& race, const RiderParts& rider);
    // What the ride earned beside the bank, counting up, and the title for how it ended.
    static void earnings(UiFactory& ui, GameObject& box, GamePlayController& race, Text& title);
    static GameObject& banner(UiFactory& ui, GameObject& canvas, const char* name, const char* text, bool shown,
                              const HudLayout& places);
    // Hints 0 and 1 are cards at one side, 2 the heavy-traffic chip, 3 the card it opens.
    static GameObject& hint(UiFactory& ui, GameObject& canvas, GamePlayController& race, int row, const char* name,
                            const char* text, const char* button, bool shown, const HudLayout& places);
};

}  // namespace motolane
