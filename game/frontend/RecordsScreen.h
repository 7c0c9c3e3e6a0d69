#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/net/LeaderboardService.h"
#include "game/records/RideRecord.h"

namespace motolane {

class Button;
class GameObject;
class Text;

// The home screen's DAILY RIDE (today's ride, best and streak) and the
// RECORDS screen: the ten best of each mode and location, the last 30 days
// of the daily ride, the ghost setting, WATCH on each kept ride, and, with a
// leaderboard server, the day's world top 50 (LEADERBOARD). Each list shows
// in pages of a few thumb-sized rows, with PREV and NEXT; the mode and the
// location are picked from two choosers that open a column of choices.
class RecordsScreen : public Behaviour {
public:
    static constexpr int pageRows = 5;
    static constexpr int historyDays = 30;
    static constexpr int boardRows = 50;
    // Where a column's cells go across the table, in canvas units; each list
    // has its own, set by the screen's factory.
    struct Column {
        float x = 0.0f;
        float width = 0.0f;
    };
    using Columns = std::array<Column, 6>;
    // One row of the table: its cells left to right, and its WATCH button.
    struct Row {
        std::array<Text*, 6> cells{};
        Button* watch = nullptr;
    };

    // Filled in by the menu scene.
    GameObject* home = nullptr;
    GameObject* panel = nullptr;
    GameObject* loading = nullptr;
    Text* dailyDetail = nullptr;
    Text* listTitle = nullptr;
    Text* ghostCaption = nullptr;
    std::array<Text*, 6> header{};
    Columns bestColumns{};
    Columns dayColumns{};
    Columns boardColumns{};
    // One page of rows.
    std::vector<Row> table;
    // Tabs and choices by their button names, so the chosen ones can be marked.
    std::vector<Button*> tabs;
    // The two choosers' captions and the columns of choices they open.
    Text* modeCaption = nullptr;
    Text* locationCaption = nullptr;
    GameObject* modeChoices = nullptr;
    GameObject* locationChoices = nullptr;
    Button* previousPage = nullptr;
    Button* nextPage = nullptr;
    Text* pageLabel = nullptr;
    // Built only where a leaderboard server is configured.
    GameObject* boardTab = nullptr;

    void start() override;
    // While the leaderboard is shown, its rows and replays arrive from the server.
    void update() override;
    // Every button of the daily ride and the records screen sends its name here.
    void btn(const std::string& name);
    // The rows of the page now shown, for tests and the film.
    const std::vector<RideRecord>& shownRides() const { return shown_; }
    int page() const { return page_; }
    int pages() const { return pages_; }
    const std::string& mode() const { return mode_; }
    const std::string& location() const { return location_; }
    bool showingDays() const { return days_; }
    bool showingBoard() const { return board_; }

private:
    void rideDaily();
    void open(bool shown);
    void refreshDaily();
    void refreshTable();
    void showBest();
    void showDays();
    void showBoard();
    void watchBoardRow(int row);
    void watchBoardReplay(const std::string& replay);
    void markTabs();
    void showChoices(GameObject* choices);
    void showPager();
    void turnTo(int pages);
    void placeColumns(const Columns& columns);
    void click();
    void watch(int row);
    void setRow(int i, const std::array<std::string, 6>& cells, bool watchable);

    std::string mode_ = "oneway";
    std::string location_ = "city";
    bool days_ = false;
    bool board_ = false;
    std::optional<std::vector<LeaderboardRow>> boardShown_;
    // A leaderboard run whose replay was asked for, to watch once it comes.
    std::optional<std::int64_t> boardWatch_;
    int page_ = 0;
    int pages_ = 1;
    std::vector<RideRecord> shown_;
};

}  // namespace motolane
