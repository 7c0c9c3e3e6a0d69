/*
 * Builds the records screen and, on the home panel, the two buttons for the daily ride and the
 * records. One RecordsScreen component receives pointers to the widgets it has to change later,
 * such as captions, rows, tabs and choice columns. The buttons come from a single WidgetFactory
 * whose callback hands the pressed button's name to that component, so a button's name is its
 * command. Widgets that overlap depend on being made in order, and the finished panel is left
 * inactive.
 */
#include "scenes/RecordsPanelFactory.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/RecordsScreen.h"
#include "scenes/HudLayout.h"
#include "scenes/SoundBank.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

using W = WidgetFactory;

// Tunable values of the records screen, in canvas units (see HudLayout): every
// control is at least a thumb high and every text at least its smallest size.
// The screen is laid out for a canvas 1280 wide and 600 high, a phone's
// landscape: a bar of choosers along the top, a bar of BACK, the pager and
// GHOST along the bottom, and between them one page of the list.
constexpr float clickVolume = 0.8f;
constexpr float edge = 24.0f;
constexpr float barInset = 12.0f;
constexpr float thumb = HudLayout::minimumControl;
constexpr float gap = 14.0f;
constexpr int smallText = HudLayout::minimumText;
constexpr float titleWidth = 200.0f;
constexpr float modeWidth = 250.0f;
constexpr float locationWidth = 200.0f;
constexpr float daysWidth = 160.0f;
constexpr float backWidth = 160.0f;
constexpr float boardWidth = 220.0f;
constexpr float pagerWidth = 140.0f;
constexpr float pageLabelWidth = 110.0f;
constexpr float ghostWidth = 210.0f;
// On a canvas 1280 wide this leaves 40 units free on each side, and the rows run from -600 to 600
// about the centre.
constexpr float tableWidth = 1200.0f;
// Each list's columns (centre and width), clear of the WATCH buttons at the right:
// #, SCORE, DISTANCE, CLOSE CALLS, OVER 100, DATE;
constexpr RecordsScreen::Columns bestColumns{
    {{-545.0f, 90.0f}, {-420.0f, 140.0f}, {-260.0f, 160.0f}, {-85.0f, 170.0f}, {85.0f, 150.0f}, {290.0f, 230.0f}}};
// DAY, MODE, LOCATION, ATTEMPTS, BEST;
constexpr RecordsScreen::Columns dayColumns{
    {{-500.0f, 180.0f}, {-300.0f, 200.0f}, {-100.0f, 180.0f}, {80.0f, 160.0f}, {250.0f, 150.0f}, {370.0f, 60.0f}}};
// #, RIDER (names of up to 16 letters), SCORE.
constexpr RecordsScreen::Columns boardColumns{
    {{-545.0f, 90.0f}, {-270.0f, 420.0f}, {100.0f, 300.0f}, {290.0f, 40.0f}, {330.0f, 40.0f}, {370.0f, 40.0f}}};
// The button spans 415 to 585: right of the widest list, whose last column ends at 290 + 115 =
// 405, and inside the row's edge at 600.
constexpr float watchX = 500.0f;
constexpr float watchWidth = 170.0f;
// Rows are a thumb high, so the extra 3 units are the gap between one stripe and the next.
constexpr float rowStep = thumb + 3.0f;
constexpr float titleLine = 28.0f;
constexpr float headerLine = 26.0f;
// The list's block, centred between the two bars.
constexpr float blockHeight = titleLine + headerLine + rowStep * RecordsScreen::pageRows;
// The block is centred on y = 0 with y pointing up, so its top is half its height. The title, the
// header and then the rows are measured down from here, and the last row's step ends at -blockTop.
constexpr float blockTop = blockHeight / 2.0f;
constexpr float choiceStep = thumb + 8.0f;
constexpr Colour dailyBand{0.10f, 0.55f, 0.78f, 1.0f};

// Left to right along the top bar, from the left edge.
constexpr float modeX = edge + titleWidth + gap;
// Each chooser starts where the one before it ends plus a gap: mode at 24 + 200 + 14 = 238,
// location at 238 + 250 + 14 = 502, and the days tab at 502 + 200 + 14 = 716. Widening one moves
// those to its right.
constexpr float locationX = modeX + modeWidth + gap;
constexpr float daysX = locationX + locationWidth + gap;

// Offsets count from the canvas's top-left corner, so the inset is negative to move down from the
// top edge.
RectLayout onTop(float x, float width) { return W::at({0.0f, 1.0f}, {x, -barInset}, {width, thumb}); }

// These belong to the home panel and not to the records panel, so hiding the latter leaves them in
// place. They still report to the same screen component.
void homeButtons(WidgetFactory& w, GameObject& home, RecordsScreen& screen) {
    UiFactory& ui = w.ui();
    // Spans -420 to 120 across, which leaves 20 units before the records button at 140. Its own
    // text is empty because two labels share its 76 units of height: 7 + 34 from the top and 6 +
    // 28 from the bottom, with 1 unit between them.
    Button& daily = w.button(home, "daily", W::centred({-150.0f, 72.0f}, {540.0f, 76.0f}), "", dailyBand, 26);
    ui.label(daily.gameObject(), "daily caption", W::at({0.5f, 1.0f}, {0.0f, -7.0f}, {520.0f, 34.0f}), "DAILY RIDE",
             28);
    screen.dailyDetail =
        &ui.label(daily.gameObject(), "daily detail", W::at({0.5f, 0.0f}, {0.0f, 6.0f}, {528.0f, 28.0f}), "", 20,
                  TextAlignment::MiddleCentre, {0.88f, 0.94f, 1.0f, 1.0f});
    w.button(home, "records", W::centred({270.0f, 72.0f}, {260.0f, 76.0f}), "RECORDS", W::subtle, 28);
}

// A chooser: a button with its choice's caption, and the column of choices it
// opens under itself over the list (a tap beside the column closes it).
GameObject& chooser(WidgetFactory& w, GameObject& panel, RecordsScreen& screen, const std::string& name, float x,
                    float width, const std::vector<std::pair<std::string, std::string>>& choices, Text*& caption) {
    // The button's own text stays empty; the label over it shows the current choice, and its
    // pointer goes back through the caption reference for the screen to fill.
    Button& button = w.button(panel, name, onTop(x, width), "", W::subtle);
    caption = &w.ui().label(button.gameObject(), name + " caption", RectLayout::stretched(), "", 24);
    screen.tabs.push_back(&button);
    GameObject& column = w.ui().group(panel, name + " choices");
    // Made before the box and the choices, so that it lies under them and takes just the taps that
    // miss them. It also dims the rest of the screen, and is left out of the tabs because it
    // selects nothing.
    w.button(column, name + "shut", RectLayout::stretched(), "", {0.0f, 0.0f, 0.0f, 0.45f});
    // Measured from the canvas's top edge: the bar's inset, the chooser's own height, then a gap.
    const float top = -barInset - thumb - gap;
    // The box leaves an 8-unit margin on every side. With four choices its height is four thumbs
    // plus 40: three gaps of 8 between the buttons and 8 more above and below.
    Image& box = w.ui().panel(column, name + " choices box",
                              W::at({0.0f, 1.0f}, {x - 8.0f, top + 8.0f},
                                    {width + 16.0f, choiceStep * static_cast<float>(choices.size()) + 8.0f}),
                              WidgetFactory::band);
    box.sprite = "rounded";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        screen.tabs.push_back(
            &w.button(column, choices[i].first,
                      W::at({0.0f, 1.0f}, {x, top - choiceStep * static_cast<float>(i)}, {width, thumb}),
                      choices[i].second, W::subtle, 24));
    }
    // Starts shut. The returned group holds the shade, the box and the choices together, so
    // switching it on or off opens or closes the whole chooser.
    column.setActive(false);
    return column;
}

// The days tab goes into the tabs first, ahead of the leaderboard's and the choosers', because the
// builders run in that order. Later positions shift by one when there is a leaderboard, so a tab's
// index is no fixed identity.
void topBar(WidgetFactory& w, GameObject& panel, RecordsScreen& screen) {
    w.ui().label(panel, "records title", onTop(edge, titleWidth), "RECORDS", 40, TextAlignment::MiddleLeft);
    screen.tabs.push_back(&w.button(panel, "recordsdays", onTop(daysX, daysWidth), "30 DAYS", W::subtle, 24));
}

// Made last, so their columns open over everything else on the screen.
void choosers(WidgetFactory& w, GameObject& panel, RecordsScreen& screen) {
    // The names in the first column are what the screen receives on a press, and the second column
    // is the text shown. Renaming one means changing whatever handles it in the screen too.
    screen.modeChoices = &chooser(w, panel, screen, "recordsmode", modeX, modeWidth,
                                  {{"recmode_oneway", "ONE WAY"},
                                   {"recmode_twoway", "TWO WAY"},
                                   {"recmode_timetrial", "TIME TRIAL"},
                                   {"recmode_police", "POLICE"}},
                                  screen.modeCaption);
    screen.locationChoices = &chooser(w, panel, screen, "recordsplace", locationX, locationWidth,
                                      {{"recloc_city", "CITY"},
                                       {"recloc_desert", "DESERT"},
                                       {"recloc_snow", "SNOW"},
                                       {"recloc_autumn", "AUTUMN"},
                                       {"recloc_rain", "RAIN"}},
                                      screen.locationCaption);
}

// BACK and the leaderboard are placed from the left edge, the pager from the middle and GHOST from
// the right edge, so a canvas of another width changes the space between the three groups and not
// their sizes.
void bottomBar(WidgetFactory& w, GameObject& panel, RecordsScreen& screen, bool withBoard) {
    auto bottom = [](float x, float width) { return W::at({0.0f, 0.0f}, {x, barInset}, {width, thumb}); };
    w.button(panel, "recordsback", bottom(edge, backWidth), "BACK", W::subtle, 26);
    // Beside BACK, only with a leaderboard server.
    if (withBoard) {
        // Runs from 24 + 160 + 14 = 198 to 418. On a canvas 1280 wide the pager begins at 640 -
        // 209 = 431, so there are only 13 units to spare for a wider button.
        Button& board =
            w.button(panel, "recordsboard", bottom(edge + backWidth + gap, boardWidth), "LEADERBOARD", W::subtle, 22);
        screen.tabs.push_back(&board);
        screen.boardTab = &board.gameObject();
    }
    const auto middle = [](float x, float width) { return W::at({0.5f, 0.0f}, {x, barInset}, {width, thumb}); };
    // Distance from the middle to each pager button's centre: 55 + 14 + 70 = 139, which leaves one
    // gap on either side of the page label.
    const float pagerX = pageLabelWidth / 2.0f + gap + pagerWidth / 2.0f;
    screen.previousPage = &w.button(panel, "recordsprev", middle(-pagerX, pagerWidth), "\u25C0 PREV", W::subtle, 22);
    screen.pageLabel = &w.ui().label(panel, "records page", middle(0.0f, pageLabelWidth), "", 24);
    screen.nextPage = &w.button(panel, "recordsnext", middle(pagerX, pagerWidth), "NEXT \u25B6", W::subtle, 22);
    Button& ghost =
        w.button(panel, "ghost", W::at({1.0f, 0.0f}, {-edge, barInset}, {ghostWidth, thumb}), "", W::subtle, 22);
    screen.ghostCaption = &w.ui().label(ghost.gameObject(), "ghost caption", RectLayout::stretched(), "GHOST: ON", 22);
}

// Makes one page of empty rows, which the screen fills through the pointers kept here; the number
// of widgets does not grow with the list.
void table(WidgetFactory& w, GameObject& panel, RecordsScreen& screen) {
    UiFactory& ui = w.ui();
    screen.listTitle =
        &ui.label(panel, "records list title", W::centred({0.0f, blockTop - titleLine / 2.0f}, {tableWidth, titleLine}),
                  "", smallText, TextAlignment::MiddleCentre, W::gold);
    const float headerY = blockTop - titleLine - headerLine / 2.0f;
    // All three layouts go to the screen, while the labels below are made at the best list's
    // places. Every layout has six entries because the lists share the same six cells per row; the
    // shorter lists fill up with narrow spare columns.
    screen.bestColumns = bestColumns;
    screen.dayColumns = dayColumns;
    screen.boardColumns = boardColumns;
    for (std::size_t c = 0; c < bestColumns.size(); ++c) {
        screen.header[c] = &ui.label(panel, "records header " + std::to_string(c),
                                     W::centred({bestColumns[c].x, headerY}, {bestColumns[c].width, headerLine}), "",
                                     smallText, TextAlignment::MiddleCentre, W::muted);
    }
    // Centre of the first row: below the title and header lines, then half a step down.
    const float firstRowY = blockTop - titleLine - headerLine - rowStep / 2.0f;
    for (int i = 0; i < RecordsScreen::pageRows; ++i) {
        const float y = firstRowY - rowStep * static_cast<float>(i);
        RecordsScreen::Row row;
        Image& stripe = ui.panel(panel, "records row " + std::to_string(i), W::centred({0.0f, y}, {tableWidth, thumb}),
                                 i % 2 == 0 ? Colour{0.12f, 0.14f, 0.20f, 0.9f} : Colour{0.09f, 0.10f, 0.15f, 0.9f});
        // The stripe is only a background, so it must not catch taps.
        stripe.raycastTarget = false;
        for (std::size_t c = 0; c < bestColumns.size(); ++c) {
            row.cells[c] = &ui.label(panel, "records cell " + std::to_string(i) + " " + std::to_string(c),
                                     W::centred({bestColumns[c].x, y}, {bestColumns[c].width, thumb}), "", 22);
        }
        row.watch = &w.button(panel, "watch" + std::to_string(i), W::centred({watchX, y}, {watchWidth, thumb}), "WATCH",
                              W::play, 22);
        // Hidden at first, since an empty row has nothing to watch.
        row.watch->gameObject().setActive(false);
        screen.table.push_back(row);
    }
}

}  // namespace

RecordsScreen& RecordsPanelFactory::build(Runtime& runtime, const SoundBank& sounds, GameObject& canvas,
                                          GameObject& home) {
    GameObject& controller = runtime.createObject("records");
    controller.addComponent<AudioSource>(AudioSource::Settings{sounds.clip("click"), clickVolume, 1.0f, false, false});
    auto& screen = controller.addComponent<RecordsScreen>();
    // The callback holds the screen by reference, so the component has to outlive the buttons that
    // call it.
    WidgetFactory w(runtime, [&screen](const std::string& name) { screen.btn(name); });
    homeButtons(w, home, screen);
    GameObject& panel = w.screen(canvas, "records panel", "");
    screen.home = &home;
    screen.panel = &panel;
    topBar(w, panel, screen);
    table(w, panel, screen);
    // A null leaderboard service means no leaderboard button is made, and the screen's boardTab is
    // not set here.
    bottomBar(w, panel, screen, runtime.services().leaderboard() != nullptr);
    choosers(w, panel, screen);
    // Switched off only after everything has been built under it; the home buttons stay as they
    // are.
    panel.setActive(false);
    return screen;
}

}  // namespace motolane
