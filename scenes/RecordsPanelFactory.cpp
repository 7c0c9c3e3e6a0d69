#include "scenes/RecordsPanelFactory.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/RecordsScreen.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SoundBank.h"

namespace motolane {

namespace {

using W = MenuWidgets;

// Tunable values of the records screen.
constexpr float clickVolume = 0.8f;
constexpr std::array<float, 6> columnX{-520.0f, -400.0f, -230.0f, -40.0f, 140.0f, 330.0f};
constexpr std::array<float, 6> columnWidth{80.0f, 180.0f, 200.0f, 200.0f, 160.0f, 260.0f};
constexpr float firstRowY = 40.0f;
constexpr float rowStep = 31.0f;
constexpr Colour dailyBand{0.10f, 0.55f, 0.78f, 1.0f};

void homeButtons(MenuWidgets& w, GameObject& home, RecordsScreen& screen) {
    UiBuilder& ui = w.ui();
    Button& daily = w.button(home, "daily", W::centred({-150.0f, 72.0f}, {540.0f, 76.0f}), "", dailyBand, 26);
    ui.label(daily.gameObject(), "daily caption", W::at({0.5f, 1.0f}, {0.0f, -7.0f}, {520.0f, 34.0f}), "DAILY RIDE", 28);
    screen.dailyDetail = &ui.label(daily.gameObject(), "daily detail", W::at({0.5f, 0.0f}, {0.0f, 6.0f}, {528.0f, 28.0f}), "",
                                   20, TextAlignment::MiddleCentre, {0.88f, 0.94f, 1.0f, 1.0f});
    w.button(home, "records", W::centred({270.0f, 72.0f}, {260.0f, 76.0f}), "RECORDS", W::subtle, 28);
}

void tabs(MenuWidgets& w, GameObject& panel, RecordsScreen& screen, bool withBoard) {
    const std::array<std::pair<const char*, const char*>, 5> modes{
        {{"recmode_oneway", "ONE WAY"}, {"recmode_twoway", "TWO WAY"}, {"recmode_timetrial", "TIME TRIAL"},
         {"recmode_police", "POLICE"}, {"recordsdays", "30 DAYS"}}};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        screen.tabs.push_back(&w.button(panel, modes[i].first, W::centred({-440.0f + 220.0f * static_cast<float>(i), 196.0f}, {200.0f, 50.0f}),
                                        modes[i].second, W::subtle, 22));
    }
    const std::array<std::pair<const char*, const char*>, 5> locations{
        {{"recloc_city", "CITY"}, {"recloc_desert", "DESERT"}, {"recloc_snow", "SNOW"}, {"recloc_autumn", "AUTUMN"},
         {"recloc_rain", "RAIN"}}};
    for (std::size_t i = 0; i < locations.size(); ++i) {
        screen.tabs.push_back(&w.button(panel, locations[i].first,
                                        W::centred({-440.0f + 220.0f * static_cast<float>(i), 142.0f}, {200.0f, 42.0f}),
                                        locations[i].second, W::subtle, 19));
    }
    // Above the mode tabs' row end, only with a leaderboard server.
    if (!withBoard) return;
    Button& board = w.button(panel, "recordsboard", W::centred({440.0f, 250.0f}, {200.0f, 44.0f}), "LEADERBOARD",
                             W::subtle, 19);
    screen.tabs.push_back(&board);
    screen.boardTab = &board.gameObject();
}

void table(MenuWidgets& w, GameObject& panel, RecordsScreen& screen) {
    UiBuilder& ui = w.ui();
    screen.listTitle = &ui.label(panel, "records list title", W::centred({0.0f, 104.0f}, {1100.0f, 30.0f}), "", 20,
                                 TextAlignment::MiddleCentre, W::gold);
    for (std::size_t c = 0; c < columnX.size(); ++c) {
        screen.header[c] = &ui.label(panel, "records header " + std::to_string(c),
                                     W::centred({columnX[c], firstRowY + rowStep}, {columnWidth[c], 28.0f}), "", 17,
                                     TextAlignment::MiddleCentre, W::muted);
    }
    for (int i = 0; i < RecordsScreen::rows; ++i) {
        const float y = firstRowY - rowStep * static_cast<float>(i);
        RecordsScreen::Row row;
        Image& stripe = ui.panel(panel, "records row " + std::to_string(i), W::centred({0.0f, y}, {1200.0f, rowStep - 3.0f}),
                                 i % 2 == 0 ? Colour{0.12f, 0.14f, 0.20f, 0.9f} : Colour{0.09f, 0.10f, 0.15f, 0.9f});
        stripe.raycastTarget = false;
        for (std::size_t c = 0; c < columnX.size(); ++c) {
            row.cells[c] = &ui.label(panel, "records cell " + std::to_string(i) + " " + std::to_string(c),
                                     W::centred({columnX[c], y}, {columnWidth[c], 28.0f}), "", 20);
        }
        row.watch = &w.button(panel, "watch" + std::to_string(i), W::centred({530.0f, y}, {120.0f, rowStep - 5.0f}), "WATCH",
                              W::play, 16);
        row.watch->gameObject().setActive(false);
        screen.table.push_back(row);
    }
}

}  // namespace

RecordsScreen& RecordsPanelFactory::build(Runtime& runtime, const SoundBank& sounds, GameObject& canvas, GameObject& home) {
    GameObject& controller = runtime.createObject("records");
    controller.addComponent<AudioSource>(AudioSource::Settings{sounds.clip("click"), clickVolume, 1.0f, false, false});
    auto& screen = controller.addComponent<RecordsScreen>();
    MenuWidgets w(runtime, [&screen](const std::string& name) { screen.btn(name); });
    homeButtons(w, home, screen);
    GameObject& panel = w.screen(canvas, "records panel", "RECORDS");
    screen.home = &home;
    screen.panel = &panel;
    tabs(w, panel, screen, runtime.services().leaderboard != nullptr);
    table(w, panel, screen);
    w.button(panel, "recordsback", W::at({0.0f, 0.0f}, {30.0f, 26.0f}, {170.0f, 60.0f}), "BACK", W::subtle, 26);
    w.button(panel, "recordsmore", W::at({1.0f, 0.0f}, {-230.0f, 26.0f}, {170.0f, 60.0f}), "MORE DAYS", W::subtle, 20);
    Button& ghost = w.button(panel, "ghost", W::at({1.0f, 0.0f}, {-30.0f, 26.0f}, {190.0f, 60.0f}), "", W::subtle, 22);
    screen.ghostCaption = &w.ui().label(ghost.gameObject(), "ghost caption", RectLayout::stretched(), "GHOST: ON", 22);
    panel.setActive(false);
    return screen;
}

}  // namespace motolane
