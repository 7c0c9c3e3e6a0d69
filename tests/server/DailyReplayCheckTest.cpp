#include <gtest/gtest.h>

#include "game/RulesVersion.h"
#include "game/records/DailyRide.h"
#include "server/runs/DailyReplayCheck.h"

namespace motolane {
namespace {

// The start the server rides a submitted replay from: the day's ride and a
// fresh player's preferences, with only the player's own controls kept.
TEST(DailyReplayCheck, TheServerRidesFromAStartOfItsOwn) {
    const DailyDate day = *DailyDate::parse("2027-01-04");
    const DailyRide ride = DailyRide::of(day, RulesVersion::current);
    ReplayStart submitted;
    submitted.seed = 12345;
    submitted.mode = "police";
    submitted.screenWidth = 844.0f;
    submitted.screenHeight = 1e9f;
    submitted.prefs = {{"ENV_CITY", 1},      {"MagnetCount", 1000},     {"lastscore", 999999}, {"lefthanded", "on"},
                       {"steering", "tilt"}, {"steersensitivity", 100}, {"tiltlevel", 250},    {"Car5", 1}};
    const ReplayStart start = DailyReplayCheck::serverStart(submitted, day);
    EXPECT_EQ(start.seed, ride.seed);
    EXPECT_EQ(start.mode, ride.mode);
    EXPECT_EQ(start.location, ride.location);
    EXPECT_EQ(start.bike, ride.bike);
    EXPECT_EQ(start.density, static_cast<float>(ride.density));
    EXPECT_EQ(start.fps, 60);
    EXPECT_EQ(start.scene, "race");
    EXPECT_TRUE(start.daily);
    EXPECT_EQ(start.date, "2027-01-04");
    EXPECT_EQ(start.screenWidth, 844.0f);
    EXPECT_EQ(start.screenHeight, 8192.0f);
    const std::vector<PreferenceEntry> kept{
        {"ENV_CITY", 1}, {"lefthanded", "on"}, {"steering", "tilt"}, {"steersensitivity", 100}, {"tiltlevel", 250}};
    EXPECT_EQ(start.prefs, kept);

    // Values the game itself could never have stored are dropped too.
    submitted.prefs = {{"ENV_CITY", 2}, {"steering", "autopilot"}, {"steersensitivity", 500}, {"tiltlevel", "flat"}};
    EXPECT_TRUE(DailyReplayCheck::serverStart(submitted, day).prefs.empty());
}

}  // namespace
}  // namespace motolane
