/*
 * Assembles the menu scene. build() makes the controller with its mainmenu component, then a
 * widget factory that reports button names to that menu, then the stage and the panels in drawing
 * order. The panel functions return the objects to be switched and put pointers to live widgets,
 * such as the coin total and the density slider, straight into the menu; indicator marks come back
 * through a local Marks. At the end the switchable objects go into menu.menues by their MenuPanel
 * index, and the panels that should not greet the player are switched off.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/DotMoving.h"
#include "game/frontend/MenuLists.h"
#include "game/frontend/RecordsScreen.h"
#include "game/frontend/mainmenu.h"
#include "game/race/RideChoice.h"
#include "game/state/SceneNames.h"
#include "scenes/AdsFactory.h"
#include "scenes/GarageFactory.h"
#include "scenes/LocationPanelFactory.h"
#include "scenes/MenuAds.h"
#include "scenes/RecordsPanelFactory.h"
#include "scenes/SettingsDialog.h"
#include "scenes/SoundBank.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

// Tunable values of the menu scene.
constexpr float musicVolume = 0.45f;
constexpr float clickVolume = 0.8f;
constexpr const char* developerPage = "https://motolane.example.org/games";
constexpr const char* ratePage = "https://motolane.example.org/rate";

using W = WidgetFactory;

}  // namespace

namespace MenuScene {
namespace {

// The settings' indicators, which the menu switches by index.
struct Marks {
    // Null until the builders fill them: settingsPanel() the first four, coinBar() the badge.
    // build() copies them into the menu only after both have run.
    GameObject* soundOn = nullptr;
    GameObject* soundOff = nullptr;
    GameObject* musicOn = nullptr;
    GameObject* musicOff = nullptr;
    GameObject* musicBadge = nullptr;
    // The controls dialog, built over everything else once the settings panel's CONTROLS button is there.
    std::shared_ptr<GameObject*> controls = std::make_shared<GameObject*>(nullptr);
};

GameObject& home(WidgetFactory& w, GameObject& canvas);
void road(WidgetFactory& w, GameObject& home);
GameObject& modePanel(WidgetFactory& w, GameObject& canvas, mainmenu& menu);
GameObject& freeRidePanel(WidgetFactory& w, GameObject& canvas);
GameObject& settingsPanel(WidgetFactory& w, GameObject& canvas, Marks& marks);
GameObject& coinBar(WidgetFactory& w, GameObject& canvas, mainmenu& menu, Marks& marks);
GameObject& quitPanel(WidgetFactory& w, GameObject& canvas);
GameObject& notice(WidgetFactory& w, GameObject& canvas);
GameObject& loading(WidgetFactory& w, GameObject& canvas);

}  // namespace
}  // namespace MenuScene

void MenuScene::build(Runtime& runtime, const SoundBank& sounds) {
    AdsFactory::addManager(runtime);
    // The top-right corner holds the coin total.
    AdsFactory::keepBannersClear(runtime, AdPosition::TopRight, {0.0f, 84.0f});
    GameObject& controller = runtime.createObject("mainmenu");
    controller.addComponent<AudioSource>(AudioSource::Settings{sounds.clip("click"), clickVolume, 1.0f, false, false});
    // Has to exist before the widget factory, whose handler calls it, and before the panels, which
    // fill its fields.
    auto& menu = controller.addComponent<mainmenu>();
    menu.developerPageAddress = developerPage;
    menu.ratePageAddress = ratePage;
    GameObject& music = runtime.createObject("menu music");
    // Started by the menu once it has read the music switch.
    menu.policecar =
        &music.addComponent<AudioSource>(AudioSource::Settings{sounds.clip("music"), musicVolume, 1.0f, true, false});

    // A name given to w.button is a key and not just a label: it is what menu.btn() receives, so
    // renaming a button means changing the menu's dispatch too. The lambda holds menu by
    // reference, so the controller object must last as long as the buttons.
    WidgetFactory w(runtime, [&menu](const std::string& name) { menu.btn(name); });
    GameObject& stage = GarageFactory::stage(runtime, menu);
    GameObject& canvas = w.ui().canvas("menu canvas");
    // Built in drawing order: screens first, then what opens over them.
    GameObject& homePanel = home(w, canvas);
    GameObject& garage = GarageFactory::panel(w, canvas, menu);
    GameObject& modes = modePanel(w, canvas, menu);
    GameObject& locations = LocationPanelFactory::build(w, canvas, menu);
    GameObject& freeRide = freeRidePanel(w, canvas);
    RecordsScreen& records = RecordsPanelFactory::build(runtime, sounds, canvas, homePanel);
    Marks marks;
    GameObject& settings = settingsPanel(w, canvas, marks);
    // The bar is not in the list switched off at the end, so build() leaves it showing over the
    // screens made before it.
    coinBar(w, canvas, menu, marks);
    GameObject& quit = quitPanel(w, canvas);
    GameObject& noCoins = notice(w, canvas);
    GameObject& load = loading(w, canvas);
    // Set only now because the cover is built after the records screen, to be drawn over it, and
    // did not exist when RecordsPanelFactory ran.
    records.loading = &load;
    // Over the coin bar and every other panel.
    *marks.controls = &SettingsDialog::build(w, runtime.services().device().ownWindow());
    MenuAds::hooks(garage, quit);
    // Sized with nulls first so that at() can write by index in any order; an index not assigned
    // below stays null.
    menu.menues.assign(MenuPanel::count, nullptr);
    // The reference return type matters: without it the lambda would hand back a copy of the
    // pointer, and the assignments below would not compile.
    auto at = [&menu](int panel) -> GameObject*& { return menu.menues[static_cast<std::size_t>(panel)]; };
    at(MenuPanel::home) = &homePanel;
    at(MenuPanel::garagePanel) = &garage;
    at(MenuPanel::modePanel) = &modes;
    at(MenuPanel::locationPanel) = &locations;
    at(MenuPanel::loading) = &load;
    at(MenuPanel::stage) = &stage;
    at(MenuPanel::freeRidePanel) = &freeRide;
    at(MenuPanel::notice) = &noCoins;
    at(MenuPanel::settingsPanel) = &settings;
    // Marks share this table with whole screens, so a loop over all of menues would touch the
    // indicators as well.
    at(MenuPanel::soundOnMark) = marks.soundOn;
    at(MenuPanel::musicOnMark) = marks.musicOn;
    at(MenuPanel::musicOnMark2) = marks.musicBadge;
    at(MenuPanel::quitPanel) = &quit;
    at(MenuPanel::soundOffMark) = marks.soundOff;
    at(MenuPanel::musicOffMark) = marks.musicOff;
    // Home is left out, so it stays as the opening screen. This comes last, when the builders and
    // hooks have finished with the panels. The marks, the records panel and the controls dialog
    // are not switched here.
    for (GameObject* panel : {&garage, &modes, &locations, &load, &stage, &freeRide, &noCoins, &settings, &quit}) {
        panel->setActive(false);
    }
}

namespace MenuScene {
namespace {

GameObject& home(WidgetFactory& w, GameObject& canvas) {
    GameObject& home = w.screen(canvas, "home panel", "");
    UiFactory& ui = w.ui();
    // Made first so that the title, the buttons and the ad widgets lie over the asphalt.
    road(w, home);
    ui.label(home, "game title", W::at({0.5f, 1.0f}, {0.0f, -100.0f}, {1000.0f, 130.0f}), "MOTOLANE", 112,
             TextAlignment::MiddleCentre, W::gold);
    ui.label(home, "game tagline", W::at({0.5f, 1.0f}, {0.0f, -212.0f}, {1000.0f, 40.0f}), "RIDE THE ENDLESS TRAFFIC",
             26, TextAlignment::MiddleCentre, W::muted);
    // PLAY carries ButtonName::garage, so its handling is found under that name in the menu's
    // dispatch.
    w.button(home, ButtonName::garage, W::centred({0.0f, -40.0f}, {420.0f, 110.0f}), "PLAY", W::play, 52);
    w.button(home, "setting", W::centred({-330.0f, -200.0f}, {260.0f, 76.0f}), "SETTINGS", W::subtle, 26);
    // The names "more" and "rate" appear again in the settings box; the same name means the same
    // handling in btn(), whichever screen was pressed.
    w.button(home, "more", W::centred({0.0f, -200.0f}, {260.0f, 76.0f}), "MORE GAMES", W::subtle, 26);
    w.button(home, "rate", W::centred({330.0f, -200.0f}, {260.0f, 76.0f}), "RATE US", W::subtle, 26);
    w.button(home, "quit", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {150.0f, 72.0f}), "QUIT", W::danger, 24);
    ui.label(home, "controls hint", W::at({1.0f, 0.0f}, {-30.0f, 40.0f}, {700.0f, 30.0f}),
             "Steer by tilt, touch or the arrow keys", 20, TextAlignment::MiddleRight, W::muted);
    MenuAds::home(w, home);
    return home;
}

}  // namespace
}  // namespace MenuScene

// A stretch of four-lane road across the home screen, under the buttons.
namespace MenuScene {
namespace {

void road(WidgetFactory& w, GameObject& home) {
    UiFactory& ui = w.ui();
    Image& asphalt = ui.panel(home, "home road", W::at({0.5f, 0.5f}, {0.0f, -120.0f}, {1400.0f, 300.0f}),
                              {0.11f, 0.12f, 0.15f, 1.0f});
    asphalt.raycastTarget = false;
    for (float y : {-145.0f, 145.0f}) {
        ui.panel(asphalt.gameObject(), "home road edge", W::centred({0.0f, y}, {1400.0f, 6.0f}),
                 {0.85f, 0.86f, 0.9f, 0.8f})
            .raycastTarget = false;
    }
    // Three dashed lines make four lanes. Dashes are 60 long and 120 apart, with centres from -660
    // to 660, so a line runs from -690 to 690 on a road 1400 wide.
    for (float y : {-72.0f, 0.0f, 72.0f}) {
        for (int i = 0; i < 12; ++i) {
            // y comes straight from the literals above, so the exact comparison with zero holds
            // and only the middle line turns yellow.
            Image& dash = ui.panel(asphalt.gameObject(), "home road dash",
                                   W::centred({-660.0f + 120.0f * static_cast<float>(i), y}, {60.0f, 5.0f}),
                                   y == 0.0f ? Colour{0.95f, 0.75f, 0.2f, 0.9f} : Colour{0.85f, 0.86f, 0.9f, 0.55f});
            dash.raycastTarget = false;
        }
    }
}

GameObject& modePanel(WidgetFactory& w, GameObject& canvas, mainmenu& menu) {
    GameObject& panel = w.screen(canvas, "mode panel", "CHOOSE A RIDE");
    struct Mode {
        const char* name;
        const char* caption;
        const char* detail;
        Colour band;
        const char* emblem;
    };
    // Names and captions cross over: TIME TRIAL uses timetrail100, while plain timetrail is FREE
    // RIDE. The order counts too, since the cards enter menu.modes in it.
    const Mode modes[] = {
        {ButtonName::single, "ONE WAY", "All traffic rides your way", {0.16f, 0.50f, 0.86f, 1.0f}, "\u2191 \u2191"},
        {ButtonName::twoway, "TWO WAY", "Oncoming lanes, double danger", {0.86f, 0.36f, 0.16f, 1.0f}, "\u2191 \u2193"},
        {ButtonName::timetrail100, "TIME TRIAL", "Score all you can in a minute", {0.62f, 0.24f, 0.78f, 1.0f}, "1:00"},
        {ButtonName::timetrail, "FREE RIDE", "No crash ends it, ride freely", {0.14f, 0.64f, 0.42f, 1.0f}, "\u25B6"},
        {ButtonName::policemode, "POLICE", "The police bike in the city", {0.18f, 0.22f, 0.70f, 1.0f}, "\u2605"},
    };
    for (int i = 0; i < 5; ++i) {
        const Mode& m = modes[i];
        // Steps of 238 leave 18 units between cards 220 wide, and centres from -476 to 476 keep
        // the row even about the middle.
        Button& card =
            w.card(panel, m.name, W::centred({-476.0f + 238.0f * static_cast<float>(i), 40.0f}, {220.0f, 280.0f}),
                   m.caption, m.detail, m.band);
        menu.modes.push_back(&card);
        w.ui().label(card.gameObject(), std::string(m.name) + " emblem",
                     W::at({0.5f, 1.0f}, {0.0f, -30.0f}, {200.0f, 90.0f}), m.emblem, 64);
        // Wrapping the name in std::string compares text and not two pointers. The lookup needs
        // the card's caption child to have exactly this name and to carry a Text, or the menu's
        // pointer would not lead to the label.
        if (std::string(m.name) == ButtonName::policemode)
            menu.policemode = card.gameObject().findChild("policemode caption")->getComponent<Text>();
    }
    UiFactory& ui = w.ui();
    ui.label(panel, "traffic caption", W::centred({-330.0f, -180.0f}, {200.0f, 40.0f}), "TRAFFIC", 24,
             TextAlignment::MiddleRight, W::gold);
    auto& slider = w.runtime().createObject("trafficdensity", &panel).addComponent<Slider>();
    slider.rect = W::centred({0.0f, -180.0f}, {420.0f, 44.0f});
    slider.setRange(0.0f, 100.0f);
    // Set without notifying, so no change handler runs while the menu is still being put together.
    slider.setValueWithoutNotify(menuDensityStart);
    slider.trackColour = {0.22f, 0.25f, 0.33f, 1.0f};
    slider.fillColour = W::gold;
    menu.trafficdensity = &slider;
    // The first text is a literal and not worked out from menuDensityStart, so change the two
    // together.
    menu.densitytext = &ui.label(panel, "densitytext", W::centred({290.0f, -180.0f}, {140.0f, 40.0f}), "% 50", 28,
                                 TextAlignment::MiddleLeft);
    w.button(panel, "backmode", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {170.0f, 72.0f}), "BACK", W::subtle, 26);
    return panel;
}

GameObject& freeRidePanel(WidgetFactory& w, GameObject& canvas) {
    GameObject& panel = w.screen(canvas, "free ride panel", "FREE RIDE");
    w.ui().label(panel, "free ride text", W::centred({0.0f, 60.0f}, {820.0f, 160.0f}),
                 "No countdown and no crash to end it: ride as long as you like, and leave through the pause menu. "
                 "Traffic comes as the slider set it.",
                 28, TextAlignment::MiddleCentre, W::muted);
    // The second step of a free ride: the mode card used timetrail, and RIDE confirms it as
    // timetrailok.
    w.button(panel, ButtonName::timetrailok, W::centred({0.0f, -120.0f}, {360.0f, 96.0f}), "RIDE", W::play, 44);
    // This spelling is the key that btn() receives, so it has to match the menu's dispatch letter
    // for letter.
    w.button(panel, "freerride", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {170.0f, 72.0f}), "BACK", W::subtle, 26);
    return panel;
}

GameObject& settingsPanel(WidgetFactory& w, GameObject& canvas, Marks& marks) {
    GameObject& box = w.dialog(canvas, "settings panel", {640.0f, 520.0f}, "SETTINGS", "");
    UiFactory& ui = w.ui();
    // Each switch: a caption, two buttons, and a gold frame behind the one in force.
    auto row = [&](const char* caption, float y, const char* on, const char* off, GameObject*& onOut,
                   GameObject*& offOut) {
        ui.label(box, std::string(caption) + " caption", W::centred({-170.0f, y}, {200.0f, 50.0f}), caption, 30,
                 TextAlignment::MiddleLeft);
        // The frames go in before the buttons so that they lie behind them. Neither is hidden
        // here: both are handed out through Marks, and showing the right one is left to the menu.
        Image& onMark = ui.panel(box, std::string(on) + " mark", W::centred({70.0f, y}, {150.0f, 84.0f}), W::gold);
        onMark.sprite = "rounded";
        onMark.raycastTarget = false;
        Image& offMark = ui.panel(box, std::string(off) + " mark", W::centred({230.0f, y}, {150.0f, 84.0f}), W::gold);
        offMark.sprite = "rounded";
        offMark.raycastTarget = false;
        w.button(box, on, W::centred({70.0f, y}, {136.0f, 72.0f}), "ON", W::subtle, 26);
        w.button(box, off, W::centred({230.0f, y}, {136.0f, 72.0f}), "OFF", W::subtle, 26);
        onOut = &onMark.gameObject();
        offOut = &offMark.gameObject();
    };
    // Rows are 85 units apart and the frames 84 high, so neighbouring frames nearly touch; a
    // smaller step would make them overlap.
    row("SOUND", 125.0f, "soundon", "soundoff", marks.soundOn, marks.soundOff);
    row("MUSIC", 40.0f, "musicon", "musicoff", marks.musicOn, marks.musicOff);
    // The third row does not use row(), because its buttons need handlers of their own and its
    // marks go to AdsSettingSwitch and not into menues.
    MenuAds::settingsRow(w, box, -45.0f);
    w.button(box, "rate", W::centred({-205.0f, -135.0f}, {190.0f, 72.0f}), "RATE US", W::subtle, 24);
    w.button(box, "more", W::centred({0.0f, -135.0f}, {190.0f, 72.0f}), "MORE GAMES", W::subtle, 24);
    // Steering, left-handed, haptics, graphics and the window have a dialog of their own.
    ui.button(box, "controls", W::centred({205.0f, -135.0f}, {190.0f, 72.0f}), "CONTROLS", W::play,
              [controls = marks.controls](const std::string&) {
                  // The dialog is built after this button, so the lambda keeps its own copy of the
                  // shared pointer, which outlives the local Marks, and looks the dialog up at the
                  // press. While the pointer inside is still null, a press does nothing.
                  if (*controls != nullptr) (*controls)->setActive(true);
              });
    w.button(box, "setback", W::centred({0.0f, -210.0f}, {260.0f, 72.0f}), "DONE", W::play, 28);
    // dialog() gives back the inner box, but its parent is what must be shown and hidden, so that
    // whatever surrounds the box goes with it.
    return *box.parent();
}

GameObject& coinBar(WidgetFactory& w, GameObject& canvas, mainmenu& menu, Marks& marks) {
    UiFactory& ui = w.ui();
    Image& bar = ui.panel(canvas, "coin bar", W::at({1.0f, 1.0f}, {-24.0f, -20.0f}, {250.0f, 58.0f}),
                          {0.04f, 0.05f, 0.08f, 0.88f});
    bar.sprite = "pill";
    bar.raycastTarget = false;
    w.coin(bar.gameObject(), "coin icon", {-96.0f, 0.0f}, 40.0f);
    // The menu keeps a pointer to this label, so "0" is just the starting text.
    menu.totalscore = &ui.label(bar.gameObject(), "totalscore", W::centred({20.0f, 0.0f}, {160.0f, 46.0f}), "0", 32,
                                TextAlignment::MiddleLeft, W::gold);
    // The second music indicator: a lit note beside the coins while music plays.
    Image& badge = ui.panel(canvas, "music on badge", W::at({1.0f, 1.0f}, {-288.0f, -26.0f}, {46.0f, 46.0f}), W::play);
    badge.sprite = "circle";
    badge.raycastTarget = false;
    ui.label(badge.gameObject(), "music note", RectLayout::stretched(), "\u266A", 28);
    // The badge is a child of the canvas and not of the bar, so it can be switched without the
    // coin total; build() files it under musicOnMark2.
    GameObject& note = badge.gameObject();
    marks.musicBadge = &note;
    return bar.gameObject();
}

GameObject& quitPanel(WidgetFactory& w, GameObject& canvas) {
    GameObject& box =
        w.dialog(canvas, "quit panel", {560.0f, 320.0f}, "LEAVE THE GAME?", "Your coins and bikes are saved.");
    // Button names are shared by the whole menu: another dialog that used "yes" or "no" would be
    // handled as this one.
    w.button(box, "yes", W::centred({-120.0f, -90.0f}, {200.0f, 72.0f}), "QUIT", W::danger, 28);
    w.button(box, "no", W::centred({120.0f, -90.0f}, {200.0f, 72.0f}), "STAY", W::play, 28);
    return *box.parent();
}

GameObject& notice(WidgetFactory& w, GameObject& canvas) {
    GameObject& box = w.dialog(canvas, "notice panel", {560.0f, 320.0f}, "NOT ENOUGH COINS",
                               "Ride to earn more: every point you score is a coin.");
    w.coin(box, "notice coin", {0.0f, -20.0f}, 54.0f);
    w.button(box, "okay", W::centred({0.0f, -100.0f}, {200.0f, 72.0f}), "OK", W::play, 28);
    return *box.parent();
}

GameObject& loading(WidgetFactory& w, GameObject& canvas) {
    UiFactory& ui = w.ui();
    // Dim rather than black: the menu changes beneath while it shows.
    Image& cover = ui.panel(canvas, "loading panel", RectLayout::stretched(), {0.02f, 0.03f, 0.05f, 0.72f});
    ui.label(cover.gameObject(), "loading text", W::centred({-20.0f, 0.0f}, {400.0f, 60.0f}), "LOADING", 40);
    auto& dots = cover.gameObject().addComponent<DotMoving>();
    GameObject* dot[3];
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 120, 142 and 164, to the right of the word. The dots start hidden
        // and are handed to DotMoving in that order, left to right.
        dot[i] = &w.disc(cover.gameObject(), "loading dot " + std::to_string(i + 1),
                         {120.0f + 22.0f * static_cast<float>(i), -10.0f}, 12.0f, W::gold)
                      .gameObject();
        dot[i]->setActive(false);
    }
    dots.Dot1 = dot[0];
    dots.Dot2 = dot[1];
    dots.Dot3 = dot[2];
    return cover.gameObject();
}

}  // namespace
}  // namespace MenuScene

}  // namespace motolane
