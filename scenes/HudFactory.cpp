/*
 * Builds the race's whole 2D interface and hands its parts to GamePlayController, which keeps
 * pointers to the texts, the control groups and the panels. build() makes the riding HUD first,
 * then the control groups, then the hints, banners and panels, and files the panels in race.menues
 * by RacePanel. Most menu and hint buttons report back through one route, btnnamemenu, which gets
 * the button's name. steeringPad() reads the HUD out of race.menues, so it can only run after
 * build(). Purely decorative parts are made inside a PresentationScope, which keeps them out of
 * the ride's ids and counts.
 */
#include "scenes/HudFactory.h"

#include <functional>
#include <string>

#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dial.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/FailAds.h"
#include "game/ads/PauseAds.h"
#include "game/ads/RewardedVideoAds.h"
#include "game/race/CloseCallBanner.h"
#include "game/race/GamePlayController.h"
#include "game/race/RaceLists.h"
#include "game/race/RideResultPanel.h"
#include "game/race/SpeedDial.h"
#include "game/records/WorldRankLabel.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/HornRestIcon.h"
#include "game/rider/PoliceSiren.h"
#include "game/rider/RiderParts.h"
#include "game/rider/SteeringPad.h"
#include "game/rider/carcontroller.h"
#include "game/rider/carhorn.h"
#include "game/rider/speeddown.h"
#include "game/state/SceneNames.h"
#include "scenes/HudLayout.h"
#include "scenes/UiFactory.h"

namespace motolane {

namespace {

using Handler = std::function<void(const std::string&)>;

// One handler serves many buttons, since it passes on the name of the button pressed. That name is
// therefore the command, and changing it changes what the press does. The controller is held by
// reference and must outlive the buttons.
Handler toRace(GamePlayController& race) {
    return [&race](const std::string& name) { race.btnnamemenu(name); };
}

// The anchor also serves as the rect's own pivot, so positions measure from matching edges. With
// anchor {1, 0.5} and x = -16, the right edge sits 16 units inside the parent's right edge,
// whatever the width.
RectLayout at(Vec2 anchor, Vec2 position, Vec2 size) { return RectLayout::anchored(anchor, position, size, anchor); }

// Where each hint goes: cards at the sides and the notice as a chip, so none
// covers the road ahead or another hint's button (the notice comes back every
// frame while the traffic is heavy).
HudSlot hintSlot(int row) {
    // Indexed by the row that build() passes to hint(), so row 2 gives the notice chip. There is
    // no range check: row must be 0 to 3, and the order here must follow those calls.
    constexpr HudSlot slots[] = {HudSlot::hintCard, HudSlot::secondHintCard, HudSlot::noticeChip, HudSlot::infoCard};
    return slots[row];
}

// The riding controls let the road show through.
Colour see(Colour colour) { return {colour.r, colour.g, colour.b, 0.55f}; }

}  // namespace

namespace HudFactory {
namespace {

GameObject& ridingHud(UiFactory& ui, GameObject& canvas, GamePlayController& race, const HudLayout& places);
GameObject& controls(UiFactory& ui, GameObject& canvas, int layout, BIKECamera& views, const RiderParts& rider,
                     const HudLayout& places);
GameObject& pausePanel(UiFactory& ui, GameObject& canvas, GamePlayController& race);
GameObject& resultPanel(UiFactory& ui, GameObject& canvas, GamePlayController& race, const HudLayout& places);
void rewardedVideo(UiFactory& ui, GameObject& box, GameObject& panel);
// What the ride's moments show: the speedometer, the close-call pop-up,
// the magnet's and boost's timers, the horn's rest and the police siren.
void speedDial(GameObject& hud, const HudLayout& places);
void moments(UiFactory& ui, GameObject& hud, GamePlayController& race, const RiderParts& rider,
             const HudLayout& places);
PowerTimers::Chip powerChip(UiFactory& ui, GameObject& row, const char* name, const char* words, float x,
                            Colour colour);
void hornRest(UiFactory& ui, Button& horn, const RiderParts& rider);
void siren(Runtime& runtime, GamePlayController& race, const RiderParts& rider);
// What the ride earned beside the bank, counting up, and the title for how it ended.
void earnings(UiFactory& ui, GameObject& box, GamePlayController& race, Text& title);
GameObject& banner(UiFactory& ui, GameObject& canvas, const char* name, const char* text, bool shown,
                   const HudLayout& places);
// Hints 0 and 1 are cards at one side, 2 the heavy-traffic chip, 3 the card it opens.
GameObject& hint(UiFactory& ui, GameObject& canvas, GamePlayController& race, int row, const char* name,
                 const char* text, const char* button, bool shown, const HudLayout& places);

}  // namespace
}  // namespace HudFactory

void HudFactory::build(Runtime& runtime, GamePlayController& race, BIKECamera& views, int layout,
                       const RiderParts& rider, const HudLayout& places) {
    UiFactory ui(runtime);
    GameObject& canvas = ui.canvas("race canvas");
    GameObject& hud = ridingHud(ui, canvas, race, places);
    // Each group's place in race.canvas is its layout number. The groups all come back inactive,
    // and the lines below need them already in the list.
    for (int i = 0; i < static_cast<int>(ControlLayout::count); ++i) {
        race.canvas.push_back(&controls(ui, canvas, i, views, rider, places));
    }
    // Layout 0 takes the throttle of group 0 and any other number takes that of group 1, so layout
    // 2 would also use group 1. At least two groups must exist by now.
    race.speede = race.canvas[static_cast<std::size_t>(layout == 0 ? 0 : 1)]->findChild(ButtonName::throttle);
    moments(ui, hud, race, rider, places);
    // Has to follow the loop above, because the siren collects its horn buttons from race.canvas.
    if (rider.siren != nullptr) siren(runtime, race, rider);
    // Built in drawing order: hints under banners, the pause and result panels on top.
    GameObject& brakeHint = hint(ui, canvas, race, 0, "brake hint", "Hold BRAKE to slow down before traffic",
                                 ButtonName::brakehint, true, places);
    GameObject& hornHint = hint(ui, canvas, race, 1, "horn hint", "Tap HORN: the car ahead moves to a free lane",
                                ButtonName::hornhint, false, places);
    GameObject& notice =
        hint(ui, canvas, race, 2, "heavy traffic notice", "Heavy traffic ahead", ButtonName::smashinfo, false, places);
    GameObject& info = hint(ui, canvas, race, 3, "heavy traffic info", "Dense traffic: pass close for big points",
                            ButtonName::smash, false, places);
    GameObject& crashBanner = banner(ui, canvas, "crash banner", "CRASHED!", false, places);
    GameObject& result = resultPanel(ui, canvas, race, places);
    GameObject& pause = pausePanel(ui, canvas, race);
    // Made last, opaque and already shown, so it lies over everything else on this canvas when the
    // ride begins.
    GameObject& cover = banner(ui, canvas, "start cover", "GET READY", true, places);
    // Sizes the table to one slot for each RacePanel value and drops whatever it held before. A
    // value that is not filled in below stays null, so a new panel needs its own line here.
    race.menues.assign(static_cast<std::size_t>(RacePanel::count), nullptr);
    // The spelled-out return type matters: it yields a reference to the slot itself. A plain auto
    // would return a copy of the pointer, and the assignments below would not reach the table.
    auto panel = [&race](RacePanel entry) -> GameObject*& { return race.menues[static_cast<std::size_t>(entry)]; };
    panel(RacePanel::pause) = &pause;
    panel(RacePanel::result) = &result;
    panel(RacePanel::ridingHud) = &hud;
    panel(RacePanel::crashBanner) = &crashBanner;
    panel(RacePanel::startCover) = &cover;
    panel(RacePanel::brakeHint) = &brakeHint;
    panel(RacePanel::hornHint) = &hornHint;
    panel(RacePanel::heavyTrafficNotice) = &notice;
    panel(RacePanel::heavyTrafficInfo) = &info;
}

void HudFactory::steeringPad(Runtime& runtime, GamePlayController& race, const HudLayout& places, float gain) {
    // Its own ids and out of the counts: a ride steered by touch keeps the
    // same objects as one steered by tilt, and the pad can come mid-ride.
    PresentationScope dressing(runtime);
    UiFactory ui(runtime);
    // Used without a null check, so build() must have filled this slot already. As a child of the
    // HUD, the pad is shown and hidden along with it.
    GameObject* hud = race.menues[static_cast<std::size_t>(RacePanel::ridingHud)];
    GameObject& pad = ui.group(*hud, "steering pad");
    auto& steering = pad.addComponent<SteeringPad>();
    steering.gain = gain;
    steering.left =
        &ui.button(pad, ButtonName::steerleft, places.rect(HudSlot::steerLeft), "\u25C0", see(UiFactory::neutral));
    steering.right =
        &ui.button(pad, ButtonName::steerright, places.rect(HudSlot::steerRight), "\u25B6", see(UiFactory::neutral));
    // The arrows are small glyphs; drawn large they read at a glance.
    for (Button* half : {steering.left, steering.right}) {
        // Finds the caption by its Text component and not by its name, so the pad does not depend
        // on how captions are named.
        for (GameObject* child : half->gameObject().children()) {
            if (Text* caption = child->getComponent<Text>()) caption->fontSize = 56;
        }
    }
}

namespace HudFactory {
namespace {

// Creates the top bar, the dial, the ride's statistics, the timer and the pause button, storing
// each changing text in a field of the controller. Score, distance, speed and timer also carry a
// tag, so they can be found that way too. The starting strings are only what shows until the first
// update.
GameObject& ridingHud(UiFactory& ui, GameObject& canvas, GamePlayController& race, const HudLayout& places) {
    GameObject& hud = ui.group(canvas, "riding hud");
    Image& top = ui.panel(hud, "top bar", places.rect(HudSlot::topBar), UiFactory::panelColour);
    // The bar is only a backdrop, so touches on it pass through.
    top.raycastTarget = false;
    ui.label(top.gameObject(), "score caption", at({0.0f, 0.5f}, {16.0f, 12.0f}, {160.0f, 24.0f}), "SCORE", 20,
             TextAlignment::MiddleLeft, UiFactory::accent);
    Text& score = ui.label(top.gameObject(), "score", at({0.0f, 0.5f}, {16.0f, -12.0f}, {200.0f, 34.0f}), "0", 30,
                           TextAlignment::MiddleLeft);
    score.gameObject().setTag(Tag::soc);
    race.coinsText = &score;
    ui.label(top.gameObject(), "distance caption", at({0.5f, 0.5f}, {0.0f, 12.0f}, {160.0f, 24.0f}), "DISTANCE", 20,
             TextAlignment::MiddleCentre, UiFactory::accent);
    Text& distance =
        ui.label(top.gameObject(), "distance", at({0.5f, 0.5f}, {0.0f, -12.0f}, {200.0f, 34.0f}), "0 m", 30);
    distance.gameObject().setTag(Tag::dis);
    race.distanceText = &distance;
    ui.label(top.gameObject(), "close calls caption", at({1.0f, 0.5f}, {-16.0f, 12.0f}, {200.0f, 24.0f}), "CLOSE CALLS",
             20, TextAlignment::MiddleRight, UiFactory::accent);
    race.closecall = &ui.label(top.gameObject(), "close calls", at({1.0f, 0.5f}, {-16.0f, -12.0f}, {200.0f, 34.0f}),
                               "0", 30, TextAlignment::MiddleRight);

    // Comes before the speed text so that the number is drawn over the dial and not under it.
    speedDial(hud, places);
    // At the dial's centre, under its needle's pivot.
    Text& speed = ui.label(hud, "speed", places.rect(HudSlot::speed), "40KM", 30);
    speed.gameObject().setTag(Tag::spe);
    race.SpeedText = &speed;
    // The column's rows, from its top: each caption over its number.
    const RectLayout stats = places.rect(HudSlot::rideStats);
    // Places a row by its distance below the top of the column. The rows cover 0 to 22, 24 to 52,
    // 56 to 78 and 80 to 108, so the column needs 108 units of height. Only the slot's position
    // and width are used, and they are read as measured from the HUD's top left corner, so the
    // slot must be anchored there.
    auto row = [&stats](float down, float height) {
        return at({0.0f, 1.0f}, stats.anchoredPosition + Vec2{0.0f, -down}, {stats.sizeDelta.x, height});
    };
    ui.label(hud, "over 100 caption", row(0.0f, 22.0f), "OVER 100", 20, TextAlignment::MiddleLeft, UiFactory::accent);
    race.above100km = &ui.label(hud, "over 100", row(24.0f, 28.0f), "0", 26, TextAlignment::MiddleLeft);
    ui.label(hud, "oncoming caption", row(56.0f, 22.0f), "ONCOMING", 20, TextAlignment::MiddleLeft, UiFactory::accent);
    race.oppDir = &ui.label(hud, "oncoming", row(80.0f, 28.0f), "0", 26, TextAlignment::MiddleLeft);
    Text& timer =
        ui.label(hud, "timer", places.rect(HudSlot::timer), "60 s", 36, TextAlignment::MiddleRight, UiFactory::accent);
    timer.gameObject().setTag(Tag::timermodetxt);
    race.TIMERtxt = &timer;
    ui.button(hud, ButtonName::pause, places.rect(HudSlot::pauseButton), "II", UiFactory::neutral, toRace(race));
    return hud;
}

// Gathers the horn button of every control group, including the inactive ones, so the siren has
// the right button whichever layout is in use. A group without a horn is skipped. The lookup uses
// the same ButtonName::horn that controls() gives the button.
void siren(Runtime& runtime, GamePlayController& race, const RiderParts& rider) {
    PresentationScope dressing(runtime);
    auto& siren = runtime.createObject("police siren").addComponent<PoliceSiren>();
    siren.siren = rider.siren;
    for (GameObject* controls : race.canvas) {
        if (GameObject* horn = controls->findChild(ButtonName::horn))
            siren.horns.push_back(horn->getComponent<Button>());
    }
}

// The Dial and the SpeedDial sit on the same object, so the pointer from one to the other lives
// exactly as long as both do.
void speedDial(GameObject& hud, const HudLayout& places) {
    PresentationScope dressing(hud.runtime());
    GameObject& object = hud.runtime().createObject("speed dial", &hud);
    auto& dial = object.addComponent<Dial>();
    dial.rect = places.rect(HudSlot::speedDial);
    object.addComponent<SpeedDial>().dial = &dial;
}

void moments(UiFactory& ui, GameObject& hud, GamePlayController& race, const RiderParts& rider,
             const HudLayout& places) {
    // Lasts to the end of the function, so it also covers the chips that powerChip makes further
    // down.
    PresentationScope dressing(hud.runtime());
    GameObject& popUp = ui.group(hud, "close call pop-up", places.rect(HudSlot::popUp));
    auto& banner = popUp.addComponent<CloseCallBanner>();
    banner.race = &race;
    banner.label = &ui.label(popUp, "close call words", RectLayout::stretched(), "", CloseCallBanner::smallestFont,
                             TextAlignment::MiddleCentre, {1.0f, 0.85f, 0.2f, 1.0f});
    // Over the words, away from the bike below them.
    banner.row = &ui.label(popUp, "close calls in a row", at({0.5f, 1.0f}, {0.0f, 30.0f}, {400.0f, 30.0f}), "", 24);
    // Only the two texts are hidden. The pop-up object that carries the CloseCallBanner stays
    // active, so the component can still run and bring them back.
    banner.label->gameObject().setActive(false);
    banner.row->gameObject().setActive(false);

    GameObject& icons = ui.group(hud, "power icons", places.rect(HudSlot::powerIcons));
    auto& timers = icons.addComponent<PowerTimers>();
    timers.bike = rider.bike;
    // Each chip is 172 wide and centred 94 from the middle, so one covers -180 to -8 and the other
    // 8 to 180. That leaves a gap of 16, and a wider chip needs a larger offset.
    timers.magnet = powerChip(ui, icons, "magnet chip", "MAGNET", -94.0f, {0.85f, 0.2f, 0.25f, 0.85f});
    timers.boost = powerChip(ui, icons, "boost chip", "BOOST", 94.0f, {0.15f, 0.45f, 0.95f, 0.85f});
}

// Builds one timer chip and returns pointers to its parts, which the scene's objects still own.
// The chip starts hidden, while the row that holds the PowerTimers component stays active.
PowerTimers::Chip powerChip(UiFactory& ui, GameObject& row, const char* name, const char* words, float x,
                            Colour colour) {
    constexpr Vec2 size{172.0f, 60.0f};
    PowerTimers::Chip chip;
    Image& panel = ui.panel(row, name, at({0.5f, 0.5f}, {x, 0.0f}, size), colour);
    panel.raycastTarget = false;
    chip.chip = &panel.gameObject();
    chip.name = words;
    chip.label = &ui.label(panel.gameObject(), std::string(name) + " time",
                           at({0.5f, 1.0f}, {0.0f, -6.0f}, {164.0f, 40.0f}), words, 22);
    // The full length of the bar, 172 - 16 = 156, which leaves 8 units free on either side. It is
    // kept in the chip because the bar's rect may change while the timer runs. The bar is anchored
    // at the left, so a shorter width pulls in its right end.
    chip.barWidth = size.x - 16.0f;
    chip.bar = &ui.panel(panel.gameObject(), std::string(name) + " bar",
                         at({0.0f, 0.0f}, {8.0f, 6.0f}, {chip.barWidth, 6.0f}), {1.0f, 1.0f, 1.0f, 0.9f});
    chip.bar->raycastTarget = false;
    panel.gameObject().setActive(false);
    return chip;
}

// Runs once for each control group, so every horn button gets its own label and bar, both
// following the same bike.
void hornRest(UiFactory& ui, Button& horn, const RiderParts& rider) {
    PresentationScope dressing(horn.runtime());
    // The caption moves up to make room for the rest under it.
    if (GameObject* caption = horn.gameObject().findChild(std::string(ButtonName::horn) + " caption")) {
        if (auto* text = caption->getComponent<Text>()) text->rect = at({0.5f, 1.0f}, {0.0f, -4.0f}, {130.0f, 40.0f});
    }
    auto& rest = horn.gameObject().addComponent<HornRestIcon>();
    rest.bike = rider.bike;
    rest.label =
        &ui.label(horn.gameObject(), "horn rest", at({0.5f, 0.0f}, {0.0f, 12.0f}, {130.0f, 28.0f}), "READY", 20);
    rest.barWidth = 120.0f;
    // Starts with an alpha of 0, so the bar is invisible while the label says READY. Its rect uses
    // the stored barWidth, which keeps the component's idea of a full bar equal to what is drawn.
    rest.bar = &ui.panel(horn.gameObject(), "horn rest bar", at({0.0f, 0.0f}, {10.0f, 6.0f}, {rest.barWidth, 6.0f}),
                         {1.0f, 1.0f, 1.0f, 0.0f});
    rest.bar->raycastTarget = false;
}

// Makes one complete set of riding buttons. The component behind each of gas, brake and horn sits
// on the button's own object and gets the bike's parts through handOver, so a new control needs
// that call as well. Both groups use the same button names, so look a button up inside its group
// and not across the canvas.
GameObject& controls(UiFactory& ui, GameObject& canvas, int layout, BIKECamera& views, const RiderParts& rider,
                     const HudLayout& places) {
    GameObject& group = ui.group(canvas, layout == 0 ? "controls 0" : "controls 1");
    // Both layouts put the controls in the same places, so changing bikes never
    // moves the player's thumbs. Tucked into the corners and see-through, so
    // the road and the bike stay in view at every steering position.
    Button& throttle = ui.button(group, ButtonName::throttle, places.rect(HudSlot::gas), "GAS", see(UiFactory::go));
    throttle.gameObject().addComponent<carcontroller>().handOver(rider);
    Button& brake = ui.button(group, ButtonName::brake, places.rect(HudSlot::brake), "BRAKE", see(UiFactory::stop));
    brake.gameObject().addComponent<speeddown>().handOver(rider);
    Button& horn = ui.button(group, ButtonName::horn, places.rect(HudSlot::horn), "HORN", see(UiFactory::accent));
    horn.gameObject().addComponent<carhorn>().handOver(rider);
    hornRest(ui, horn, rider);
    // Goes straight to the camera and not through toRace, so the race controller does not hear of
    // this press.
    ui.button(group, ButtonName::view, places.rect(HudSlot::viewButton), "VIEW", UiFactory::neutral,
              [&views](const std::string&) { views.ChangeCamera(); });
    group.setActive(false);
    return group;
}

// A dimmed full-screen sheet with the box in its middle. The sheet still takes touches, so the
// riding controls beneath cannot be pressed through it. The buttons stand 85 apart and are 72
// high, which leaves 13 between them. MENU ends at -45 - 36 = -81 and the box at -260.
GameObject& pausePanel(UiFactory& ui, GameObject& canvas, GamePlayController& race) {
    Image& panel = ui.panel(canvas, "pause panel", RectLayout::stretched(), {0.0f, 0.0f, 0.0f, 0.6f});
    // Room under MENU for the settings' button, which the ride's settings add.
    GameObject& box = ui.panel(panel.gameObject(), "pause box", at({0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 520.0f}),
                               UiFactory::panelColour)
                          .gameObject();
    ui.label(box, "paused", at({0.5f, 1.0f}, {0.0f, -24.0f}, {400.0f, 60.0f}), "PAUSED", 48);
    ui.button(box, ButtonName::resume, at({0.5f, 0.5f}, {0.0f, 125.0f}, {320.0f, 72.0f}), "RESUME", UiFactory::go,
              toRace(race));
    ui.button(box, ButtonName::restart, at({0.5f, 0.5f}, {0.0f, 40.0f}, {320.0f, 72.0f}), "RESTART", UiFactory::neutral,
              toRace(race));
    ui.button(box, ButtonName::menu, at({0.5f, 0.5f}, {0.0f, -45.0f}, {320.0f, 72.0f}), "MENU", UiFactory::neutral,
              toRace(race));
    // Sits on the panel itself and not on the box, so it is switched on and off with the whole
    // pause screen.
    panel.gameObject().addComponent<PauseAds>();
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

// Builds the end-of-ride panel and stores its changing texts in the controller. The steps depend
// on each other: the title and the coins label must exist before earnings() is called, and the
// panel is hidden only once everything is in place.
GameObject& resultPanel(UiFactory& ui, GameObject& canvas, GamePlayController& race, const HudLayout& places) {
    Image& panel = ui.panel(canvas, "result panel", RectLayout::stretched(), {0.0f, 0.0f, 0.0f, 0.55f});
    GameObject& box =
        ui.panel(panel.gameObject(), "result box", places.rect(HudSlot::resultBox), UiFactory::panelColour)
            .gameObject();
    Text& title = ui.label(box, "result title", at({0.5f, 1.0f}, {0.0f, -30.0f}, {500.0f, 60.0f}), "RIDE OVER", 48);
    race.resultTitle = &title;
    Text& best = ui.label(box, "new best", at({0.5f, 1.0f}, {0.0f, -92.0f}, {500.0f, 40.0f}), "NEW BEST!", 30,
                          TextAlignment::MiddleCentre, UiFactory::accent);
    // Hidden until a ride beats the best, so a ride that only equals it shows no marker.
    best.gameObject().setTag(Tag::highestscore);
    best.gameObject().setActive(false);
    race.newBestMarker = &best.gameObject();
    // Only where a leaderboard server is configured: without one nothing of it shows.
    if (race.runtime().services().leaderboard() != nullptr) {
        Text& worldRank = ui.label(box, "world rank", at({0.5f, 1.0f}, {0.0f, -128.0f}, {500.0f, 32.0f}), "", 24,
                                   TextAlignment::MiddleCentre, UiFactory::accent);
        box.addComponent<WorldRankLabel>().label = &worldRank;
    }
    // The ride's score and distance stop changing once the bike is hidden.
    ui.label(box, "score caption", at({0.5f, 0.5f}, {-150.0f, 80.0f}, {260.0f, 30.0f}), "SCORE", 20,
             TextAlignment::MiddleCentre, UiFactory::accent);
    race.totalscore = &ui.label(box, "ride score", at({0.5f, 0.5f}, {-150.0f, 45.0f}, {260.0f, 44.0f}), "0", 36);
    ui.label(box, "distance caption", at({0.5f, 0.5f}, {150.0f, 80.0f}, {260.0f, 30.0f}), "DISTANCE", 20,
             TextAlignment::MiddleCentre, UiFactory::accent);
    race.totaldistance = &ui.label(box, "ride distance", at({0.5f, 0.5f}, {150.0f, 45.0f}, {260.0f, 44.0f}), "0m", 36);
    ui.label(box, "coins caption", at({0.5f, 0.5f}, {150.0f, -5.0f}, {260.0f, 30.0f}), "BANK", 20,
             TextAlignment::MiddleCentre, UiFactory::accent);
    race.finalScores = &ui.label(box, "coins", at({0.5f, 0.5f}, {150.0f, -45.0f}, {260.0f, 56.0f}), "0", 44);
    // Must come after race.finalScores is set, because earnings() copies that pointer. Called
    // earlier, it would pick up whatever the field held before.
    earnings(ui, box, race, title);
    // The three buttons are 180 wide and centred at -200, 0 and 200, so they span -290 to 290 with
    // gaps of 20. The result box has to be at least 580 wide to hold them.
    ui.button(box, ButtonName::restart, at({0.5f, 0.0f}, {-200.0f, 16.0f}, {180.0f, 72.0f}), "RETRY", UiFactory::go,
              toRace(race));
    ui.button(box, ButtonName::garage, at({0.5f, 0.0f}, {0.0f, 16.0f}, {180.0f, 72.0f}), "GARAGE", UiFactory::neutral,
              toRace(race));
    ui.button(box, ButtonName::menu, at({0.5f, 0.0f}, {200.0f, 16.0f}, {180.0f, 72.0f}), "MENU", UiFactory::neutral,
              toRace(race));
    rewardedVideo(ui, box, panel.gameObject());
    panel.gameObject().addComponent<FailAds>();
    panel.gameObject().setActive(false);
    return panel.gameObject();
}

void earnings(UiFactory& ui, GameObject& box, GamePlayController& race, Text& title) {
    PresentationScope dressing(box.runtime());
    // The parent of the box is the result panel, so the component lands on the object that is
    // shown and hidden. The box must therefore stay a direct child of that panel.
    auto& panel = box.parent()->addComponent<RideResultPanel>();
    panel.race = &race;
    panel.title = &title;
    panel.rulesBank = race.finalScores;
    ui.label(box, "this ride caption", at({0.5f, 0.5f}, {-150.0f, -5.0f}, {260.0f, 30.0f}), "THIS RIDE", 20,
             TextAlignment::MiddleCentre, UiFactory::accent);
    panel.earned = &ui.label(box, "this ride", at({0.5f, 0.5f}, {-150.0f, -45.0f}, {260.0f, 56.0f}), "+0", 44,
                             TextAlignment::MiddleCentre, UiFactory::go);
    // Over the rules' bank label, which keeps its text but is drawn clear.
    panel.bank = &ui.label(box, "bank", at({0.5f, 0.5f}, {150.0f, -45.0f}, {260.0f, 56.0f}), "0", 44);
    // Empty to begin with, so the line takes up its place without showing anything.
    panel.doubled = &ui.label(box, "doubled", at({0.5f, 0.5f}, {0.0f, -78.0f}, {500.0f, 26.0f}), "", 22,
                              TextAlignment::MiddleCentre, UiFactory::accent);
}

// Takes two objects because the parts live apart: the button goes into the box with the other
// widgets, and the component goes onto the panel.
void rewardedVideo(UiFactory& ui, GameObject& box, GameObject& panel) {
    // On the panel itself, so it reads the ride's credit as the panel opens.
    auto& rewarded = panel.addComponent<RewardedVideoAds>();
    rewarded.forDoubleReward = true;
    // Between the doubled line and the buttons, a thumb's height.
    Button& button = ui.button(box, "double reward", at({0.5f, 0.5f}, {0.0f, -126.0f}, {380.0f, 72.0f}),
                               "WATCH: DOUBLE REWARD", UiFactory::accent);
    button.onClick(rewarded, [&rewarded](const std::string&) { rewarded.ShowRewardedAdForDoubleReward(); });
    rewarded.rewardButton = &button;
}

// Makes either of two looks: the start cover fills the screen, is opaque and blocks touches, while
// the crash banner takes its own slot, is slightly see-through and lets touches pass.
GameObject& banner(UiFactory& ui, GameObject& canvas, const char* name, const char* text, bool shown,
                   const HudLayout& places) {
    // The look is chosen by comparing the name, so renaming the cover in build() without changing
    // this string would turn it into a red crash banner.
    const bool cover = std::string(name) == "start cover";
    // The crash banner stands high, over the road ahead, so the fallen bike stays in view.
    Image& panel = ui.panel(canvas, name, cover ? RectLayout::stretched() : places.rect(HudSlot::crashBanner),
                            cover ? Colour{0.03f, 0.04f, 0.06f, 1.0f} : Colour{0.7f, 0.08f, 0.06f, 0.88f});
    panel.raycastTarget = cover;
    ui.label(panel.gameObject(), std::string(name) + " text", RectLayout::stretched(), text, 64);
    panel.gameObject().setActive(shown);
    return panel.gameObject();
}

// Makes one hint with its text on the left and a single button on the right. The row chooses the
// slot, and the slot in turn decides the button's caption and colour. The button's name goes to
// the race controller, which tells the hints apart by it.
GameObject& hint(UiFactory& ui, GameObject& canvas, GamePlayController& race, int row, const char* name,
                 const char* text, const char* button, bool shown, const HudLayout& places) {
    const HudSlot slot = hintSlot(row);
    const RectLayout card = places.rect(slot);
    Image& panel = ui.panel(canvas, name, card, UiFactory::panelColour);
    // The chip opens the information card; the cards' OK puts them away.
    const bool chip = slot == HudSlot::noticeChip;
    constexpr float buttonWidth = 92.0f;
    // Leaves room for the button and the margins. On a card 400 wide the text gets 400 - 92 - 36 =
    // 272, so it runs from 16 to 288, and the button starts at 308. A slot no wider than 128 would
    // leave the text no width at all.
    const Vec2 textSize{card.sizeDelta.x - buttonWidth - 36.0f, card.sizeDelta.y - 12.0f};
    ui.label(panel.gameObject(), std::string(name) + " text", at({0.0f, 0.5f}, {16.0f, 0.0f}, textSize), text,
             HudLayout::minimumText, TextAlignment::MiddleLeft);
    ui.button(panel.gameObject(), button, at({1.0f, 0.5f}, {0.0f, 0.0f}, {buttonWidth, HudLayout::minimumControl}),
              chip ? "INFO" : "OK", chip ? UiFactory::accent : UiFactory::go, toRace(race));
    panel.gameObject().setActive(shown);
    return panel.gameObject();
}

}  // namespace
}  // namespace HudFactory

}  // namespace motolane
