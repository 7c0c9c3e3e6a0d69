#include "scenes/LocationPanelFactory.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/frontend/mainmenu.h"
#include "game/frontend/scrollreact.h"
#include "scenes/MenuWidgets.h"

namespace motolane {

namespace {

// Tunable values of the location list.
constexpr float cardWidth = 280.0f;
constexpr float cardHeight = 320.0f;
constexpr float cardGap = 20.0f;
constexpr float viewWidth = 1180.0f;
constexpr int pages = 2;
// How briskly a released list glides into its page.
constexpr float listElasticity = 0.8f;

struct Place {
    const char* button;
    const char* caption;
    const char* detail;
    Colour band;
    const char* unlockButton;
};
constexpr Place places[5] = {
    {"grass", "CITY", "Towers, streetlights, rush hour", {0.30f, 0.55f, 0.85f, 1.0f}, nullptr},
    {"desert", "DESERT", "Dunes and a road that never bends", {0.90f, 0.66f, 0.34f, 1.0f}, "des"},
    {"snow", "SNOW", "Pines, snowbanks and a cold wind", {0.82f, 0.90f, 0.98f, 1.0f}, "sno"},
    {"autum", "AUTUMN", "Golden trees in the evening sun", {0.90f, 0.48f, 0.16f, 1.0f}, "aut"},
    {"water", "RAIN", "Wet asphalt and short sight", {0.34f, 0.42f, 0.50f, 1.0f}, "rai"},
};

using W = MenuWidgets;

RectLayout cardRect(int i) {
    const float x = cardGap + static_cast<float>(i) * (cardWidth + cardGap);
    return RectLayout::anchored({0.0f, 0.5f}, {x, 0.0f}, {cardWidth, cardHeight}, {0.0f, 0.5f});
}

}  // namespace

GameObject& LocationPanelFactory::build(MenuWidgets& w, GameObject& canvas, mainmenu& menu) {
    UiBuilder& ui = w.ui();
    GameObject& panel = w.screen(canvas, "location panel", "CHOOSE A LOCATION");

    Runtime& runtime = w.runtime();
    GameObject& list = runtime.createObject("location list", &panel);
    auto& scroll = list.addComponent<ScrollView>();
    scroll.rect = W::centred({0.0f, 10.0f}, {viewWidth, cardHeight + 20.0f});
    scroll.vertical = false;
    scroll.elasticity = listElasticity;
    auto& snap = list.addComponent<scrollreact>();
    snap.screens = pages;
    snap.snapInV = false;
    scroll.onBeginDrag(snap, [&snap](const PointerEvent&) { snap.OnDrag(); });
    scroll.onEndDrag(snap, [&snap](const PointerEvent&) { snap.DragEnd(); });

    const float contentWidth = cardGap + 5.0f * (cardWidth + cardGap);
    Image& content = ui.panel(list, "location cards", RectLayout::anchored({0.0f, 0.5f}, {0.0f, 0.0f}, {contentWidth, cardHeight + 20.0f}, {0.0f, 0.5f}),
                              Colour::clear());
    content.raycastTarget = false;
    scroll.setContent(content);
    for (int i = 0; i < 5; ++i) {
        menu.locations.push_back(&w.card(content.gameObject(), places[i].button, cardRect(i), places[i].caption,
                                         places[i].detail, places[i].band));
    }
    // Later siblings, so each lock lies over its card and takes the presses meant for it.
    for (int k = 1; k <= 4; ++k) {
        const Place& place = places[k];
        Image& lock = ui.panel(content.gameObject(), std::string("location lock ") + std::to_string(k), cardRect(k), W::lockShade);
        lock.sprite = "rounded";
        w.padlock(lock.gameObject(), std::string("location padlock ") + std::to_string(k), {0.0f, 70.0f}, 84.0f);
        w.coin(lock.gameObject(), std::string("location price coin ") + std::to_string(k), {-62.0f, -30.0f}, 34.0f);
        ui.label(lock.gameObject(), std::string("location price ") + std::to_string(k), W::centred({24.0f, -30.0f}, {130.0f, 40.0f}),
                 std::to_string(mainmenu::locationPrices[k - 1]), 30, TextAlignment::MiddleLeft, W::gold);
        w.button(lock.gameObject(), place.unlockButton, W::centred({0.0f, -100.0f}, {190.0f, 62.0f}), "UNLOCK", W::gold, 24);
        menu.location_Lock.push_back(&lock.gameObject());
    }
    ui.label(panel, "location hint", W::at({0.5f, 0.0f}, {0.0f, 110.0f}, {700.0f, 30.0f}), "Drag the list to see every location",
             18, TextAlignment::MiddleCentre, W::muted);
    w.button(panel, "backlocation", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {170.0f, 64.0f}), "BACK", W::subtle, 26);
    return panel;
}

}  // namespace motolane
