#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/records/RideRecord.h"

namespace motolane {

class Button;
class GameObject;
class Text;

// The home screen's DAILY RIDE (today's ride, best and streak) and the
// RECORDS screen: the ten best of each mode and location, the last 30 days
// of the daily ride, the ghost setting, and WATCH on each kept ride.
class RecordsScreen : public Behaviour {
public:
    static constexpr int rows = 10;
    static constexpr int historyDays = 30;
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
    std::vector<Row> table;
    // Tabs by their button names, so the chosen one can be marked.
    std::vector<Button*> tabs;

    void start() override;
    // Every button of the daily ride and the records screen sends its name here.
    void btn(const std::string& name);
    // The rows now shown, for tests and the film.
    const std::vector<RideRecord>& shownRides() const { return shown_; }
    const std::string& mode() const { return mode_; }
    const std::string& location() const { return location_; }
    bool showingDays() const { return days_; }

private:
    void rideDaily();
    void open(bool shown);
    void refreshDaily();
    void refreshTable();
    void showBest();
    void showDays();
    void markTabs();
    void watch(int row);
    void setRow(int i, const std::array<std::string, 6>& cells, bool watchable);

    std::string mode_ = "oneway";
    std::string location_ = "city";
    bool days_ = false;
    int page_ = 0;
    std::vector<RideRecord> shown_;
};

}  // namespace motolane
