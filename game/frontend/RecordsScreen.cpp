/*
 * Drives the daily-ride line on the home panel and a paged table that shows one of three lists:
 * best rides, recent days or the world leaderboard. Button names arrive in btn(), which changes
 * the mode, location, list flags or page and then lets refreshTable() rebuild the table from that
 * state. Each list settles its page range with turnTo() before it fills rows. The rides behind the
 * rows stay in shown_, so a watch button can find its ride by row number. Leaderboard rows and
 * replays arrive later, so update() polls the service for them.
 */
#include "game/frontend/RecordsScreen.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/RulesVersion.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RideChoice.h"
#include "game/records/DailyRide.h"
#include "game/records/DailyStreak.h"
#include "game/records/GhostSetting.h"
#include "game/records/RecordStore.h"
#include "game/records/RideWords.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

constexpr Colour kChosen{1.0f, 0.76f, 0.16f, 1.0f};
constexpr Colour kTab{0.24f, 0.28f, 0.38f, 0.96f};
constexpr const char* kNone = "-";

}  // namespace

void RecordsScreen::start() {
    // Back on the menu, a ride is no longer the daily one until DAILY says so again.
    gameState(*this).records.daily.reset();
    refreshDaily();
}

void RecordsScreen::update() {
    LeaderboardService* board = runtime().services().leaderboard();
    if (!board_ || board == nullptr || panel == nullptr || !panel->activeSelf()) return;
    // Compares the service's present rows with those last drawn, so the table is rebuilt only when
    // they differ and not on each frame.
    if (board->top(gameState(*this).records.today.text()) != boardShown_) refreshTable();
    if (boardWatch_) {
        if (auto replay = board->replay(*boardWatch_)) {
            // Cleared before playback, so the replay starts once and not again on the next frame.
            boardWatch_.reset();
            watchBoardReplay(*replay);
        }
    }
}

// Branches that fall through share the ending: close the choosers, click and redraw. Those that
// return early skip it. At most one of days_ and board_ is true, because a branch that sets one
// clears the other; both false means the best list.
void RecordsScreen::btn(const std::string& name) {
    if (name == "daily") {
        rideDaily();
        return;
    }
    if (name == "records") {
        open(true);
    } else if (name == "recordsback") {
        open(false);
    } else if (name == "recordsmode") {
        // A press while the column is already open passes null, which closes it again.
        showChoices(modeChoices != nullptr && !modeChoices->activeSelf() ? modeChoices : nullptr);
        return click();
    } else if (name == "recordsplace") {
        showChoices(locationChoices != nullptr && !locationChoices->activeSelf() ? locationChoices : nullptr);
        return click();
    } else if (name == "recordsmodeshut" || name == "recordsplaceshut") {
        showChoices(nullptr);
        return;
    } else if (name == "recordsdays") {
        days_ = true;
        board_ = false;
        page_ = 0;
    } else if (name == "recordsboard") {
        board_ = true;
        days_ = false;
        page_ = 0;
        // Only asks for the rows. The redraw below shows what the service holds by then, and
        // update() catches what comes later.
        if (LeaderboardService* board = runtime().services().leaderboard()) {
            board->requestTop(gameState(*this).records.today.text(), boardRows);
        }
    } else if (name == "recordsprev") {
        page_ = std::max(0, page_ - 1);
    } else if (name == "recordsnext") {
        // pages_ is at least 1, so the upper bound never drops below 0.
        page_ = std::min(pages_ - 1, page_ + 1);
    } else if (name == "ghost") {
        PreferenceStore& prefs = runtime().services().prefs();
        GhostSetting::set(prefs, !GhostSetting::shown(prefs));
    } else if (name.starts_with("watch")) {
        // The text after the five letters of "watch" is the row on the page, counted from 0:
        // "watch3" gives 3. It must be a number, since std::stoi throws otherwise.
        if (board_) {
            watchBoardRow(std::stoi(name.substr(5)));
        } else {
            watch(std::stoi(name.substr(5)));
        }
        return;
    } else if (name.starts_with("recmode_")) {
        mode_ = name.substr(8);
        // Keeps the pair valid: in this mode markTabs() leaves only the city button usable, so a
        // location picked under another mode must not stay.
        if (mode_ == "police") location_ = "city";
        days_ = false;
        board_ = false;
        page_ = 0;
    } else if (name.starts_with("recloc_")) {
        location_ = name.substr(7);
        days_ = false;
        board_ = false;
        page_ = 0;
    } else {
        return;
    }
    showChoices(nullptr);
    click();
    refreshTable();
}

void RecordsScreen::click() {
    if (auto* source = gameObject().getComponent<AudioSource>()) {
        // The preference is read at each click, so a change of the sound setting counts from the
        // next press.
        PreferenceStore& prefs = runtime().services().prefs();
        if (prefs.getString(PreferenceKeys::sound) == PreferenceKeys::on) source->play();
    }
}

// At most one column of choices is open; a pick or a tap beside it closes it.
void RecordsScreen::showChoices(GameObject* choices) {
    for (GameObject* column : {modeChoices, locationChoices}) {
        // One comparison opens the wanted column and closes the other; null equals neither
        // existing column, so both close.
        if (column != nullptr) column->setActive(column == choices);
    }
}

// The day's ride on the day's bike, lent whether it is owned or not.
void RecordsScreen::rideDaily() {
    PreferenceStore& prefs = runtime().services().prefs();
    GameState& state = gameState(*this);
    // refreshDaily() builds its caption from the same two arguments. Change them together, or the
    // home panel will announce a different ride from the one started here.
    const DailyRide ride = DailyRide::of(state.records.today, RulesVersion::current);
    // Marks the coming ride as the daily one until start() clears it on the menu.
    state.records.daily = ride;
    RideChoice::modeButton(RideWords::modeButton(ride.mode), prefs, state.race);
    RideChoice::locationButton(RideWords::locationButton(ride.location), prefs);
    prefs.setInt(PreferenceKeys::carno, ride.bike);
    state.race.trafficdensity = static_cast<float>(ride.density);
    runtime().log().line("daily ride " + ride.date.text());
    if (loading != nullptr) loading->setActive(true);
    if (home != nullptr) home->setActive(false);
    // The scene is chosen by position, so the one to open must come directly after the active
    // scene.
    runtime().scenes().load(runtime().scenes().activeIndex() + 1);
}

// Opening returns to the first page but keeps the mode, location and list chosen before. Closing
// rewrites the daily line in place of the table.
void RecordsScreen::open(bool shown) {
    showChoices(nullptr);
    page_ = 0;
    if (panel != nullptr) panel->setActive(shown);
    if (home != nullptr) home->setActive(!shown);
    if (shown) {
        refreshTable();
    } else {
        refreshDaily();
    }
}

void RecordsScreen::refreshDaily() {
    if (dailyDetail == nullptr) return;
    const RecordsState& records = gameState(*this).records;
    const DailyRide ride = DailyRide::of(records.today, RulesVersion::current);
    std::string text = RideWords::caption(ride.mode) + " \u00B7 " + RideWords::caption(ride.location);
    if (records.store != nullptr) {
        const std::string today = records.today.text();
        const auto days = records.store->days(records.today.plusDays(-historyDays).text(), today);
        // Relies on the store listing the newest day first: only the front entry is compared with
        // today, and its score is the one shown as best.
        const bool ridden = !days.empty() && days.front().day == today;
        text += ridden ? " \u00B7 BEST " + std::to_string(days.front().bestScore) : " \u00B7 NOT RIDDEN YET";
        const int streak = DailyStreak::of(days, records.today);
        text += " \u00B7 STREAK " + std::to_string(streak) + (streak == 1 ? " DAY" : " DAYS");
    }
    dailyDetail->text = text;
}

void RecordsScreen::refreshTable() {
    // The list must be filled before showPager() runs, because turnTo(), called inside it, settles
    // the page and page count that the pager prints.
    if (board_) {
        showBoard();
    } else if (days_) {
        showDays();
    } else {
        showBest();
    }
    markTabs();
    showPager();
    if (modeCaption != nullptr) modeCaption->text = RideWords::caption(mode_) + " \u25BC";
    if (locationCaption != nullptr) locationCaption->text = RideWords::caption(location_) + " \u25BC";
    if (ghostCaption != nullptr) {
        PreferenceStore& prefs = runtime().services().prefs();
        ghostCaption->text = GhostSetting::shown(prefs) ? "GHOST: ON" : "GHOST: OFF";
    }
}

void RecordsScreen::showBest() {
    RecordStore* store = gameState(*this).records.store;
    const std::vector<RideRecord> best = store != nullptr ? store->best(mode_, location_) : std::vector<RideRecord>{};
    // Rounds up: 10 rides give (10 + 4) / 5 = 2 pages, while 3 rides give 1. An empty list gives
    // 0, which turnTo() raises to 1.
    turnTo((static_cast<int>(best.size()) + pageRows - 1) / pageRows);
    placeColumns(bestColumns);
    if (listTitle != nullptr)
        listTitle->text = "TEN BEST: " + RideWords::caption(mode_) + " \u00B7 " + RideWords::caption(location_);
    const std::array<std::string, 6> titles{"#", "SCORE", "DISTANCE", "CLOSE CALLS", "OVER 100", "DATE"};
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c] != nullptr) header[c]->text = titles[c];
    }
    shown_.clear();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        // The position in the whole list: row 2 of page_ 1 is 1 * 5 + 2 = 7, printed as number 8.
        const std::size_t at = static_cast<std::size_t>(page_ * pageRows + i);
        if (at >= best.size()) {
            setRow(i, {std::to_string(at + 1), kNone, "", "", "", ""}, false);
            continue;
        }
        const RideRecord& r = best[at];
        // Filled rows come before the blank ones, so an index in shown_ equals the row number even
        // though blank rows add nothing.
        shown_.push_back(r);
        setRow(i,
               {std::to_string(at + 1), std::to_string(r.score), std::to_string(r.distance) + " m",
                std::to_string(r.closeCalls), std::to_string(r.over100), r.day + (r.daily ? " DAILY" : "")},
               !r.replay.empty());
    }
}

// How many pages the list has now (at least one), keeping the page inside them.
void RecordsScreen::turnTo(int pages) {
    pages_ = std::max(1, pages);
    // A list may have become shorter since the last draw: page_ 3 in a list that now has two pages
    // becomes 1.
    page_ = std::clamp(page_, 0, pages_ - 1);
}

// The three lists share one set of cells, so the header and rows are moved together each time a
// list is drawn. Only the horizontal position and width change.
void RecordsScreen::placeColumns(const Columns& columns) {
    auto place = [](Text* cell, const Column& column) {
        if (cell == nullptr) return;
        cell->rect.anchoredPosition.x = column.x;
        cell->rect.sizeDelta.x = column.width;
    };
    for (std::size_t c = 0; c < columns.size(); ++c) {
        place(header[c], columns[c]);
        for (Row& row : table) place(row.cells[c], columns[c]);
    }
}

void RecordsScreen::showPager() {
    // page_ counts from 0 and the label from 1: page_ 0 of two pages reads "1/2", with only the
    // next button usable.
    if (pageLabel != nullptr) pageLabel->text = std::to_string(page_ + 1) + "/" + std::to_string(pages_);
    if (previousPage != nullptr) previousPage->interactable = page_ > 0;
    if (nextPage != nullptr) nextPage->interactable = page_ + 1 < pages_;
}

void RecordsScreen::showDays() {
    const RecordsState& records = gameState(*this).records;
    const std::string today = records.today.text();
    // The range starts 29 days before today, which makes 30 days with both ends counted. The rows
    // cover the same span: the last one, row 4 of page_ 5, is 5 * 5 + 4 = 29 days back.
    const auto days = records.store != nullptr
                          ? records.store->days(records.today.plusDays(1 - historyDays).text(), today)
                          : std::vector<DailyDay>{};
    const int streak = DailyStreak::of(days, records.today);
    // 30 / 5 gives 6 full pages. The division drops a remainder, so historyDays must stay a
    // multiple of pageRows for the oldest days to be reachable.
    turnTo(historyDays / pageRows);
    placeColumns(dayColumns);
    if (listTitle != nullptr) listTitle->text = "DAILY RIDE, LAST 30 DAYS \u00B7 STREAK " + std::to_string(streak);
    const std::array<std::string, 6> titles{"DAY", "MODE", "LOCATION", "ATTEMPTS", "BEST", ""};
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c] != nullptr) header[c]->text = titles[c];
    }
    shown_.clear();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const DailyDate date = records.today.plusDays(-(page_ * pageRows + i));
        // The mode and location are worked out from the date, so days without a ride can show them
        // too.
        const DailyRide ride = DailyRide::of(date, RulesVersion::current);
        const auto it = std::find_if(days.begin(), days.end(), [&](const DailyDay& d) { return d.day == date.text(); });
        std::optional<RideRecord> best =
            records.store != nullptr && it != days.end() ? records.store->dailyBest(date.text()) : std::nullopt;
        // An empty record stands in for a day without a kept ride, so indexes in shown_ still
        // match the rows; watch() ignores it because its replay is empty.
        shown_.push_back(best.value_or(RideRecord{}));
        // Attempts and score come from the day's summary, but watching needs the kept ride, so a
        // row can show a score without a watch button.
        setRow(i,
               {date.text(), RideWords::caption(ride.mode), RideWords::caption(ride.location),
                it != days.end() ? std::to_string(it->attempts) : kNone,
                it != days.end() ? std::to_string(it->bestScore) : kNone, ""},
               best && !best->replay.empty());
    }
}

// The index i must lie inside the table. The watch button shows only if the row has something to
// play and a film callback is set to play it.
void RecordsScreen::setRow(int i, const std::array<std::string, 6>& cells, bool watchable) {
    Row& row = table[static_cast<std::size_t>(i)];
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (row.cells[c] != nullptr) row.cells[c]->text = cells[c];
    }
    if (row.watch != nullptr) row.watch->gameObject().setActive(watchable && gameState(*this).records.watch != nullptr);
}

void RecordsScreen::markTabs() {
    // Entries are used without a null check, unlike the other widgets here, so tabs must hold no
    // null.
    for (Button* tab : tabs) {
        const std::string& name = tab->gameObject().name();
        const bool list = !days_ && !board_;
        // The two chooser buttons light up only for the best list, while the choices in their
        // columns follow the kept mode and location whichever list is shown.
        const bool chosen = name == "recordsdays"                             ? days_
                            : name == "recordsboard"                          ? board_
                            : name == "recordsmode" || name == "recordsplace" ? list
                            : name.starts_with("recmode_")                    ? name.substr(8) == mode_
                            : name.starts_with("recloc_")                     ? name.substr(7) == location_
                                                                              : false;
        tab->colour = chosen ? kChosen : kTab;
        // The police ride only in the city.
        if (name.starts_with("recloc_")) tab->interactable = mode_ != "police" || name == "recloc_city";
    }
}

void RecordsScreen::watch(int row) {
    const auto& film = gameState(*this).records.watch;
    // shown_ can be shorter than the table on a partly filled page, so the row is checked against
    // the rides and not against the table.
    if (row < 0 || row >= static_cast<int>(shown_.size()) || !film) return;
    const RideRecord& ride = shown_[static_cast<std::size_t>(row)];
    if (!ride.replay.empty()) film(ride);
}

// The day's world ranks, as the server computed them from each ride's replay.
void RecordsScreen::showBoard() {
    LeaderboardService* board = runtime().services().leaderboard();
    const std::string today = gameState(*this).records.today.text();
    // Keeps what is drawn: update() compares against it, and watchBoardRow() takes the run from
    // it, so a press acts on the row the player sees. No value means the rows have not come yet;
    // an empty list means nobody is ranked.
    boardShown_ = board != nullptr ? board->top(today) : std::nullopt;
    turnTo(boardShown_ ? (static_cast<int>(boardShown_->size()) + pageRows - 1) / pageRows : 1);
    placeColumns(boardColumns);
    if (listTitle != nullptr) {
        listTitle->text = !boardShown_           ? "WORLD LEADERBOARD " + today + ": LOADING..."
                          : boardShown_->empty() ? "WORLD LEADERBOARD " + today + ": NO RANKED RIDE YET"
                                                 : "WORLD LEADERBOARD " + today;
    }
    const std::array<std::string, 6> titles{"#", "RIDER", "SCORE", "", "", ""};
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c] != nullptr) header[c]->text = titles[c];
    }
    shown_.clear();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const std::size_t at = static_cast<std::size_t>(page_ * pageRows + i);
        if (!boardShown_ || at >= boardShown_->size()) {
            setRow(i, {std::to_string(at + 1), kNone, "", "", "", ""}, false);
            continue;
        }
        const LeaderboardRow& row = (*boardShown_)[at];
        // The rank is the service's own, not the row's position. The row is offered for watching
        // at once, as its replay is requested only on a press.
        setRow(i, {std::to_string(row.rank), row.name, std::to_string(row.score), "", "", ""}, true);
    }
}

void RecordsScreen::watchBoardRow(int row) {
    LeaderboardService* board = runtime().services().leaderboard();
    const std::size_t at = static_cast<std::size_t>(page_ * pageRows + row);
    // The test for a negative row is needed beside the upper bound: on page_ 1, row -1 would give
    // index 4, a valid entry of the page before.
    if (board == nullptr || !boardShown_ || row < 0 || at >= boardShown_->size() || !gameState(*this).records.watch) {
        return;
    }
    // A second press before the first replay arrives replaces the awaited run, so only the latest
    // choice plays.
    boardWatch_ = (*boardShown_)[at].run;
    board->requestReplay(*boardWatch_);
}

// Another player's ride of the day, as the film shows a kept ride.
void RecordsScreen::watchBoardReplay(const std::string& replay) {
    const RecordsState& records = gameState(*this).records;
    if (!records.watch) return;
    // Only the replay is passed in, so the mode and location are taken from today's daily ride.
    // Score, distance and the other fields keep their defaults.
    const DailyRide ride = DailyRide::of(records.today, RulesVersion::current);
    RideRecord record;
    record.mode = ride.mode;
    record.location = ride.location;
    record.day = records.today.text();
    record.daily = true;
    record.replay = replay;
    records.watch(record);
}

}  // namespace motolane
