/*
 * Builds the menu's garage in two halves that meet in the mainmenu object. stage() makes the
 * camera rig, the showroom and the bike models, and panel() makes the drag area, the browse
 * buttons and a page of widgets for each bike. Both append to mainmenu's lists in bike order, so
 * entry i of a list belongs to bike i, and running either half twice for one menu would break that
 * match. Bike 0 starts out shown and playable, while the other pages start hidden. The browse
 * handlers hold a reference to the menu, so it has to outlive them.
 */
#include "scenes/GarageFactory.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnvironmentRoot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/BlinkingArrows.h"
#include "game/frontend/MainCameraSwipe.h"
#include "game/frontend/mainmenu.h"
#include "game/state/SceneNames.h"
#include "scenes/BikeFactory.h"
#include "scenes/PropFactory.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

// Tunable values of the garage.
constexpr Vec3 cameraOffset{0.0f, 3.4f, -10.5f};
constexpr float cameraPitch = 9.0f;
constexpr float cameraFieldOfView = 40.0f;
constexpr float idleTurn = 14.0f;
constexpr float dragTurn = 9.0f;
constexpr float turnSmoothing = 5.0f;
// Full turns either way: the stage keeps turning while idle.
constexpr float yawLimit = 360.0f;
constexpr float pitchMin = -6.0f;
constexpr float pitchMax = 18.0f;
constexpr float turntableSize = 9.0f;

// The heading and the line under it on a bike's page. Both point at string literals, so they stay
// valid for the whole run.
struct BikeCard {
    const char* name;
    const char* detail;
};
// Indexed by the same bike number as the models and prices, so moving a row here means moving
// those too. bikeCount fixes the size: an extra row fails to compile, but a missing one leaves
// null pointers that bikePage would pass on as text.
constexpr BikeCard bikeCards[GarageFactory::bikeCount] = {
    {"RED ROCKET", "A light sport bike, quick off the line"},
    {"NIGHT CRUISER", "Low, black and smooth on the long road"},
    {"DUST DEVIL", "A dirt bike that shrugs off any lane"},
    {"CITY SCOOT", "Small, nimble, made for the jam"},
    {"VIOLET CHOPPER", "Long forks and a loud attitude"},
    {"GRAND TOURER", "Big, calm and built for distance"},
    {"CAFE RACER", "Classic lines with a modern heart"},
    {"GOLD SUPERBIKE", "The fastest thing on two wheels"},
};

using W = WidgetFactory;

}  // namespace

namespace GarageFactory {
namespace {

void dragArea(WidgetFactory& w, GameObject& panel);
void arrows(WidgetFactory& w, GameObject& panel);
void bikePage(WidgetFactory& w, GameObject& panel, mainmenu& menu, int index);

}  // namespace
}  // namespace GarageFactory

GameObject& GarageFactory::stage(Runtime& runtime, mainmenu& menu) {
    GameObject& pivot = runtime.createObject(ObjectName::cameraRotationPoint);
    GameObject& camera = runtime.createObject("Menu Camera", &pivot);
    // Being a child of the pivot, the camera keeps this offset as the pivot turns, so it swings
    // round the bike on a circle 10.5 units out instead of spinning on the spot.
    camera.transform().setLocalPosition(cameraOffset);
    camera.transform().setLocalEulerAngles({cameraPitch, 0.0f, 0.0f});
    camera.addComponent<Camera>().fieldOfView = cameraFieldOfView;

    // The renderer lights the garage as a studio.
    GameObject& showroom = runtime.createObject("showroom");
    showroom.addComponent<EnvironmentRoot>("showroom");
    PropFactory::prop(showroom, "turntable", "turntable", {0.0f, 0.0f, 0.0f}, {turntableSize, 0.22f, turntableSize},
                      {0.3f, 0.32f, 0.38f, 1.0f});
    // Every model hangs from this one stand, so its lift of 0.2 and its turn of -32 degrees apply
    // to all bikes alike.
    GameObject& stand = runtime.createObject("bike stand", &showroom);
    stand.transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    stand.transform().setLocalEulerAngles({0.0f, -32.0f, 0.0f});
    for (int i = 0; i < bikeCount; ++i) {
        GameObject& model = BikeFactory::showroomModel(runtime, stand, i);
        // Only bike 0 starts visible, which matches the page that bikePage shows first.
        model.setActive(i == 0);
        menu.BIKEMeshObjs.push_back(&model);
    }
    return showroom;
}

GameObject& GarageFactory::panel(WidgetFactory& w, GameObject& canvas, mainmenu& menu) {
    UiFactory& ui = w.ui();
    GameObject& panel = ui.group(canvas, "garage panel");
    // Made before the buttons so that it lies beneath them. Added last, it would cover the whole
    // panel and take their touches.
    dragArea(w, panel);
    ui.label(panel, "garage title", W::at({0.0f, 1.0f}, {40.0f, -24.0f}, {500.0f, 70.0f}), "GARAGE", 52,
             TextAlignment::MiddleLeft, W::gold);
    ui.label(panel, "garage hint", W::at({0.0f, 1.0f}, {42.0f, -86.0f}, {600.0f, 30.0f}), "Drag to turn the bike", 20,
             TextAlignment::MiddleLeft, W::muted);
    Button& previous = ui.button(panel, "previous", W::at({0.0f, 0.5f}, {30.0f, 20.0f}, {90.0f, 130.0f}), "\u25C0",
                                 W::subtle, [&menu](const std::string&) { menu.showPreviousBIKE(); });
    Button& next = ui.button(panel, "next", W::at({1.0f, 0.5f}, {-30.0f, 20.0f}, {90.0f, 130.0f}), "\u25B6", W::subtle,
                             [&menu](const std::string&) { menu.showNextBIKE(); });
    // Relies on the caption being a child named after the button plus " caption". The result is
    // used straight away, so renaming a button means changing this string with it.
    previous.gameObject().findChild("previous caption")->getComponent<Text>()->fontSize = 44;
    next.gameObject().findChild("next caption")->getComponent<Text>()->fontSize = 44;
    arrows(w, panel);

    Image& bottom = ui.panel(panel, "garage bottom bar",
                             RectLayout::anchored({0.5f, 0.0f}, {0.0f, 0.0f}, {1280.0f, 150.0f}, {0.5f, 0.0f}),
                             {0.03f, 0.04f, 0.06f, 0.95f});
    // The bar lies over the lower part of the drag area. Since it takes no touches, a drag that
    // starts on it still reaches the area.
    bottom.raycastTarget = false;
    // The faint dots run from -84 to -84 + 24 * 7 = 84, so the row is centred. bikePage lays a
    // larger gold dot at the same places, and the two formulas have to stay equal.
    for (int i = 0; i < bikeCount; ++i) {
        w.disc(panel, "page dot " + std::to_string(i), {-84.0f + 24.0f * static_cast<float>(i), -195.0f}, 12.0f,
               {0.08f, 0.09f, 0.12f, 0.9f});
    }
    for (int i = 0; i < bikeCount; ++i) bikePage(w, panel, menu, i);
    w.button(panel, "back", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {150.0f, 72.0f}), "BACK", W::subtle, 24);
    return panel;
}

namespace GarageFactory {
namespace {

void dragArea(WidgetFactory& w, GameObject& panel) {
    Image& area = w.ui().panel(panel, "drag area", RectLayout::stretched(), Colour::clear());
    auto& swipe = area.gameObject().addComponent<MainCameraSwipe>();
    swipe._defaultRotationSpeed = idleTurn;
    swipe._draggedRotationSpeed = dragTurn;
    swipe._rotationSmoothingFactor = turnSmoothing;
    swipe._minYRotation = -yawLimit;
    swipe._maxYRoation = yawLimit;
    swipe._minXRotation = pitchMin;
    swipe._maxXRotation = pitchMax;
    area.onBeginDrag(swipe, [&swipe](const PointerEvent&) { swipe.OnBeginDrag(); });
    // Dragging right turns the stage with the finger; up looks from higher.
    area.onDrag(swipe, [&swipe](const PointerEvent& e) { swipe.OnDrag(-e.delta.x, -e.delta.y); });
    area.onEndDrag(swipe, [&swipe](const PointerEvent&) { swipe.OnEndDrag(); });
}

void arrows(WidgetFactory& w, GameObject& panel) {
    UiFactory& ui = w.ui();
    GameObject& group = ui.group(panel, "browse arrows");
    auto& blink = group.addComponent<BlinkingArrows>();
    auto arrow = [&](const char* name, float x, const char* glyph) {
        GameObject& a = ui.label(group, name, W::at({0.5f, 0.5f}, {x, 20.0f}, {40.0f, 60.0f}), glyph, 26,
                                 TextAlignment::MiddleCentre, W::gold)
                            .gameObject();
        a.setActive(false);
        return &a;
    };
    blink.Arow2 = arrow("Arow2", -470.0f, "\u25C0");
    blink.Arow3 = arrow("Arow3", -500.0f, "\u25C0");
    blink.F_Arow1 = arrow("F_Arow1", 440.0f, "\u25B6");
    blink.F_Arow2 = arrow("F_Arow2", 470.0f, "\u25B6");
    blink.F_Arow3 = arrow("F_Arow3", 500.0f, "\u25B6");
}

// Adds exactly one entry to each of the menu's per-bike lists, even where bike 0 has nothing to
// show, because a skipped entry would shift those of all later bikes. Call it with index rising
// from 0.
void bikePage(WidgetFactory& w, GameObject& panel, mainmenu& menu, int index) {
    UiFactory& ui = w.ui();
    const std::string n = std::to_string(index);
    const bool shown = index == 0;

    GameObject& info = ui.group(panel, "bike info " + n, W::at({0.0f, 0.0f}, {210.0f, 34.0f}, {400.0f, 90.0f}));
    ui.label(info, "bike name " + n, W::at({0.0f, 1.0f}, {0.0f, 0.0f}, {400.0f, 50.0f}), bikeCards[index].name, 40,
             TextAlignment::MiddleLeft);
    ui.label(info, "bike detail " + n, W::at({0.0f, 0.0f}, {0.0f, 4.0f}, {400.0f, 34.0f}), bikeCards[index].detail, 20,
             TextAlignment::MiddleLeft, W::muted);
    info.setActive(shown);
    menu.bike_info.push_back(&info);

    GameObject& dot =
        w.disc(panel, "bike dot " + n, {-84.0f + 24.0f * static_cast<float>(index), -195.0f}, 16.0f, W::gold)
            .gameObject();
    dot.setActive(shown);
    menu.bike_dots.push_back(&dot);

    // Bike 0 is always open: its lock entries hold nothing to show.
    GameObject& lockImage = index == 0 ? ui.group(panel, "bike padlock " + n)
                                       : w.padlock(panel, "bike padlock " + n, {0.0f, 262.0f}, 64.0f);
    lockImage.setActive(shown);
    menu.car_locimg.push_back(&lockImage);

    GameObject& lock = ui.group(panel, "bike lock " + n, W::at({1.0f, 0.0f}, {-320.0f, 34.0f}, {360.0f, 84.0f}));
    if (index > 0) {
        // The key counts bikes from one and the prices leave out bike 0. Bike 1 therefore gives
        // "Car2" with bikePrices[0], and bike 7 gives "Car8" with bikePrices[6].
        const std::string key = "Car" + std::to_string(index + 1);
        w.coin(lock, "bike price coin " + n, {-150.0f, 0.0f}, 36.0f);
        ui.label(lock, "bike price " + n, W::centred({-60.0f, 0.0f}, {140.0f, 44.0f}),
                 std::to_string(mainmenu::bikePrices[index - 1]), 32, TextAlignment::MiddleLeft, W::gold);
        w.button(lock, key, W::centred({100.0f, 0.0f}, {150.0f, 70.0f}), "UNLOCK", W::gold, 24);
    }
    lock.setActive(shown);
    menu.car_lock.push_back(&lock);

    // Every play button is named after the step it leads to.
    Button& play = w.button(panel, "mode", W::at({1.0f, 0.0f}, {-30.0f, 34.0f}, {260.0f, 84.0f}), "RIDE", W::play, 38);
    // The other bikes start disabled as well as hidden, so showing the page of a locked bike does
    // not by itself make it rideable.
    play.interactable = index == 0;
    play.gameObject().setActive(shown);
    // The same button goes into two lists, once as a component and once as its object, so the two
    // must grow together.
    menu.playbtn.push_back(&play);
    menu.playbtns.push_back(&play.gameObject());
}

}  // namespace
}  // namespace GarageFactory

}  // namespace motolane
