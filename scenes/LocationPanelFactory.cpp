/*
 * Builds the menu's location screen: a sideways list of cards, locks laid over the paid ones, and
 * a hint and BACK button around it. One table drives it, and a row's index is used throughout: for
 * the card's position, its emblem, its entry in menu.locations and, less one, its price and its
 * entry in menu.location_Lock. Drags pass from the scroll view to the snapping component on the
 * same object.
 */
#include "scenes/LocationPanelFactory.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/frontend/mainmenu.h"
#include "game/frontend/scrollreact.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

// Tunable values of the location list.
constexpr float cardWidth = 280.0f;
constexpr float cardHeight = 320.0f;
constexpr float cardGap = 20.0f;
// Narrower than the content: five cards with their gaps take 1520 units, so 340 of them lie
// outside the view at a time.
constexpr float viewWidth = 1180.0f;
constexpr int pages = 2;
// How briskly a released list glides into its page.
constexpr float listElasticity = 0.8f;

struct Place {
    const char* button;
    const char* caption;
    const char* detail;
    Colour band;
    // The name its UNLOCK button is created with; null for the first place, which gets no lock.
    const char* unlockButton;
};
// The order is shared with the cases in emblem(), with mainmenu::locationPrices from the second
// row on, and with the two lists filled in the menu, so a row can't be moved or inserted here
// alone.
constexpr Place places[5] = {
    {"grass", "CITY", "Towers, streetlights, rush hour", {0.30f, 0.55f, 0.85f, 1.0f}, nullptr},
    {"desert", "DESERT", "Dunes and a road that never bends", {0.90f, 0.66f, 0.34f, 1.0f}, "des"},
    {"snow", "SNOW", "Pines, snowbanks and a cold wind", {0.82f, 0.90f, 0.98f, 1.0f}, "sno"},
    {"autum", "AUTUMN", "Golden trees in the evening sun", {0.90f, 0.48f, 0.16f, 1.0f}, "aut"},
    {"water", "RAIN", "Wet asphalt and short sight", {0.34f, 0.42f, 0.50f, 1.0f}, "rai"},
};

using W = WidgetFactory;

// With raycastTarget off, a press on a shape goes on to the card beneath it instead of stopping at
// the picture.
Image& shape(UiFactory& ui, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Colour colour,
             const char* sprite = "") {
    Image& image = ui.panel(parent, name, W::centred(at, size), colour);
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

// A small picture of the place in the card's band, made of plain shapes.
void emblem(UiFactory& ui, GameObject& band, int place) {
    const std::string n = "emblem " + std::to_string(place);
    switch (place) {
        case 0:  // towers against the sky
            for (int i = 0; i < 5; ++i) {
                // The remainder gives uneven but repeatable heights: 50, 87, 54, 91 and 58. Adding
                // half the height to the centre stands all five towers on the same line, at -83.
                const float h = 50.0f + static_cast<float>((i * 37) % 70);
                shape(ui, band, n + " tower", {-96.0f + 48.0f * static_cast<float>(i), -83.0f + h * 0.5f}, {40.0f, h},
                      {0.12f, 0.2f, 0.34f, 1.0f});
                shape(ui, band, n + " window", {-96.0f + 48.0f * static_cast<float>(i), -90.0f + h * 0.8f},
                      {16.0f, 8.0f}, {1.0f, 0.85f, 0.45f, 1.0f});
            }
            break;
        case 1:  // sun over the dunes
            shape(ui, band, n + " sun", {60.0f, 30.0f}, {54.0f, 54.0f}, {1.0f, 0.93f, 0.6f, 1.0f}, "circle");
            shape(ui, band, n + " dune", {-40.0f, -58.0f}, {170.0f, 44.0f}, {0.78f, 0.52f, 0.25f, 1.0f}, "pill");
            shape(ui, band, n + " dune", {62.0f, -66.0f}, {130.0f, 32.0f}, {0.68f, 0.44f, 0.2f, 1.0f}, "pill");
            break;
        case 2:  // pines on snow
            shape(ui, band, n + " drift", {0.0f, -68.0f}, {240.0f, 26.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, "pill");
            for (float x : {-70.0f, 0.0f, 70.0f}) {
                shape(ui, band, n + " pine", {x, -30.0f}, {34.0f, 70.0f}, {0.2f, 0.42f, 0.38f, 1.0f}, "pill");
                // Made after the pine so that the snow covers its tip: the pine ends at 5 and the
                // cap spans -11 to 7.
                shape(ui, band, n + " cap", {x, -2.0f}, {26.0f, 18.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, "pill");
            }
            for (int i = 0; i < 6; ++i) {
                // The remainder scatters the flakes: they sit 0, 23, 6, 29, 12 and 35 units below
                // 50.
                shape(ui, band, n + " flake",
                      {-100.0f + 40.0f * static_cast<float>(i), 50.0f - static_cast<float>((i * 23) % 40)},
                      {8.0f, 8.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, "circle");
            }
            break;
        case 3:  // trees in golden leaf
            for (int i = 0; i < 3; ++i) {
                const float x = -75.0f + 75.0f * static_cast<float>(i);
                shape(ui, band, n + " trunk", {x, -60.0f}, {12.0f, 50.0f}, {0.36f, 0.22f, 0.12f, 1.0f});
                shape(ui, band, n + " crown", {x, -12.0f}, {70.0f, 70.0f},
                      i == 1 ? Colour{0.85f, 0.25f, 0.1f, 1.0f} : Colour{1.0f, 0.72f, 0.2f, 1.0f}, "circle");
            }
            break;
        default:  // rain from a heavy cloud
            shape(ui, band, n + " cloud", {-30.0f, 35.0f}, {90.0f, 60.0f}, {0.62f, 0.68f, 0.74f, 1.0f}, "circle");
            shape(ui, band, n + " cloud", {30.0f, 40.0f}, {100.0f, 70.0f}, {0.7f, 0.75f, 0.8f, 1.0f}, "circle");
            shape(ui, band, n + " cloud", {0.0f, 22.0f}, {170.0f, 40.0f}, {0.62f, 0.68f, 0.74f, 1.0f}, "pill");
            for (int i = 0; i < 7; ++i) {
                shape(ui, band, n + " drop",
                      {-75.0f + 25.0f * static_cast<float>(i), -30.0f - static_cast<float>((i * 17) % 36)},
                      {6.0f, 22.0f}, {0.6f, 0.8f, 1.0f, 1.0f}, "pill");
            }
            break;
    }
}

RectLayout cardRect(int i) {
    // Left edges fall at 20, 320, 620, 920 and 1220 from the content's left side; the pivot on the
    // card's left makes x an edge and not a centre. The locks use the same rectangle, so each
    // covers its card exactly.
    const float x = cardGap + static_cast<float>(i) * (cardWidth + cardGap);
    return RectLayout::anchored({0.0f, 0.5f}, {x, 0.0f}, {cardWidth, cardHeight}, {0.0f, 0.5f});
}

}  // namespace

GameObject& LocationPanelFactory::build(WidgetFactory& w, GameObject& canvas, mainmenu& menu) {
    UiFactory& ui = w.ui();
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
    // The snapping component has to hear both ends of a drag, so the two handlers belong together:
    // one when the list is taken, one when it is let go.
    scroll.onBeginDrag(snap, [&snap](const PointerEvent&) { snap.OnDrag(); });
    scroll.onEndDrag(snap, [&snap](const PointerEvent&) { snap.DragEnd(); });

    // 20 + 5 * 300 = 1520: one gap before the first card and one after each, so the last card also
    // stops short of the edge.
    const float contentWidth = cardGap + 5.0f * (cardWidth + cardGap);
    Image& content =
        ui.panel(list, "location cards",
                 RectLayout::anchored({0.0f, 0.5f}, {0.0f, 0.0f}, {contentWidth, cardHeight + 20.0f}, {0.0f, 0.5f}),
                 Colour::clear());
    content.raycastTarget = false;
    scroll.setContent(content);
    for (int i = 0; i < 5; ++i) {
        Button& card = w.card(content.gameObject(), places[i].button, cardRect(i), places[i].caption, places[i].detail,
                              places[i].band);
        // Needs w.card to have made a child named after the button with " band" added. The result
        // is dereferenced at once, so the two names must agree.
        emblem(ui, *card.gameObject().findChild(std::string(places[i].button) + " band"), i);
        menu.locations.push_back(&card);
    }
    // Later siblings, so each lock lies over its card and takes the presses meant for it.
    for (int k = 1; k <= 4; ++k) {
        // k counts places, while prices and locks count from 0: DESERT, with k = 1, takes
        // locationPrices[0] and becomes location_Lock[0].
        const Place& place = places[k];
        const std::string n = std::to_string(k);
        Image& lock = ui.panel(content.gameObject(), "location lock " + n, cardRect(k), W::lockShade);
        lock.sprite = "rounded";
        w.padlock(lock.gameObject(), "location padlock " + n, {0.0f, 78.0f}, 76.0f);
        ui.label(lock.gameObject(), "location locked name " + n, W::centred({0.0f, 6.0f}, {260.0f, 40.0f}),
                 place.caption, 30);
        w.coin(lock.gameObject(), "location price coin " + n, {-58.0f, -42.0f}, 32.0f);
        ui.label(lock.gameObject(), "location price " + n, W::centred({26.0f, -42.0f}, {130.0f, 40.0f}),
                 std::to_string(mainmenu::locationPrices[k - 1]), 28, TextAlignment::MiddleLeft, W::gold);
        w.button(lock.gameObject(), place.unlockButton, W::centred({0.0f, -110.0f}, {190.0f, 72.0f}), "UNLOCK", W::gold,
                 24);
        // The padlock, price and UNLOCK button are children of the lock, so switching off this one
        // object uncovers the whole card.
        menu.location_Lock.push_back(&lock.gameObject());
    }
    ui.label(panel, "location hint", W::at({0.5f, 0.0f}, {0.0f, 110.0f}, {700.0f, 30.0f}),
             "Drag the list to see every location", 20, TextAlignment::MiddleCentre, W::muted);
    w.button(panel, "backlocation", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {170.0f, 72.0f}), "BACK", W::subtle, 26);
    return panel;
}

}  // namespace motolane
