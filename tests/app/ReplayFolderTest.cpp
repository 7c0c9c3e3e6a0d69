/*
 * Checks that finished rides leave their replays in a folder: the last one and the best one for
 * each pair of mode and location. The first tests drive ReplayFolder directly with made-up replays
 * told apart by their frame counts, and compare the file names left on disk. The last one plays a
 * whole time trial through a session with recording attached, waits for the file to appear, then
 * rides it again and compares the endings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <variant>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/RecordsWiring.h"
#include "app/ReplayFolder.h"
#include "app/ReplayRide.h"
#include "app/RideRecording.h"
#include "app/RunSummary.h"
#include "app/SimRide.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "game/state/GameState.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using namespace motolane;

// The frame count serves as a label that shows later which replay a file holds. The current rules
// version is set because framesOf() reads with that version.
Replay replayOf(std::uint64_t frames) {
    Replay replay;
    replay.start.rulesVersion = RulesVersion::current;
    replay.frames = frames;
    return replay;
}

// A set, because the order in which a directory is listed is not fixed.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Gives 0 for a file that cannot be read as a replay, so the tests use counts above zero.
std::uint64_t framesOf(const std::filesystem::path& path) {
    auto read = ReplayFile::read(path.string(), RulesVersion::current);
    return std::holds_alternative<Replay>(read) ? std::get<Replay>(read).frames : 0;
}

TEST(ReplayFolder, KeepsTheLastAndTheBestOfEachModeAndLocation) {
    test_support::ScratchDirectory scratch("motolane-replays-");
    ReplayFolder folder(scratch.path() / "replays");
    EXPECT_FALSE(folder.best("oneway", "city"));
    // keep() returns something that is true on failure, so ASSERT_FALSE means the replay was
    // written.
    ASSERT_FALSE(folder.keep(replayOf(10), "oneway", "city", 300));
    ASSERT_FALSE(folder.keep(replayOf(20), "oneway", "city", 200));
    ASSERT_FALSE(folder.keep(replayOf(30), "twoway", "snow", 50));
    // The second ride scored 200 against 300, so it became the last one but left the best alone.
    // The best file carries its score in its name, and the last file does not.
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"best-oneway-city-300.mlrp", "last-oneway-city.mlrp",
                                                             "best-twoway-snow-50.mlrp", "last-twoway-snow.mlrp"}));
    EXPECT_EQ(framesOf(folder.last("oneway", "city")), 20u);
    EXPECT_EQ(framesOf(*folder.best("oneway", "city")), 10u);
    // A higher score replaces the best; a tie does not.
    ASSERT_FALSE(folder.keep(replayOf(40), "oneway", "city", 300));
    ASSERT_FALSE(folder.keep(replayOf(50), "oneway", "city", 900));
    EXPECT_EQ(framesOf(*folder.best("oneway", "city")), 50u);
    // Still four names: the file for 300 is gone now that the one for 900 has taken its place.
    EXPECT_EQ(namesIn(folder.path()).size(), 4u);
}

TEST(ReplayFolder, LeavesNoHalfFileAndNoPathOutOfTheFolder) {
    test_support::ScratchDirectory scratch("motolane-replays-");
    ReplayFolder folder(scratch.path());
    // What a process killed while writing left behind goes at the next keep.
    std::ofstream(scratch.path() / "last-oneway-city.mlrp.part123") << "half";
    // Slashes and dots drop out of the names: "../../etc" becomes "etc" and "city/.." becomes
    // "city". The unfinished file belonged to another mode, so the clean-up is not limited to the
    // ride being kept.
    ASSERT_FALSE(folder.keep(replayOf(1), "../../etc", "city/..", 5));
    EXPECT_EQ(namesIn(scratch.path()), (std::set<std::string>{"best-etc-city-5.mlrp", "last-etc-city.mlrp"}));
    std::ofstream(scratch.path() / "notes.txt") << "mine";
    // A later keep removes its own old files but must leave a file it did not make.
    ASSERT_FALSE(folder.keep(replayOf(2), "etc", "city", 9));
    EXPECT_TRUE(namesIn(scratch.path()).contains("notes.txt"));
}

// A time trial ends by itself after its minute: the ride keeps its replay in
// the folder and with its record, and the kept replay rides again to the
// state the ride ended in.
TEST(RecordsWiring, AFinishedRideKeepsItsReplayThatRidesAgainToItsEnd) {
    test_support::ScratchDirectory scratch("motolane-replays-");
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.mode = "timetrial";
    options.seed = 8;
    GameSession session(options, std::make_unique<MemoryPreferenceStore>());
    RideRecording recording(options, session, "race");
    RecordsWiring::attach(session, recording, ReplayFolder(scratch.path()));
    SimRide ride(session, options, std::get<InputScript>(InputScript::parse("0.3 press throttle\n20 tilt 0.3\n")));
    // A second object on the same path is enough to look things up, since the answers come from
    // the files.
    ReplayFolder folder(scratch.path());
    long long frames = 0;
    // The last-ride file appearing is the sign that the ride ended. The limit of 90 * 60 = 5400
    // frames, 90 seconds at 60 a second, stops the test from hanging if it never does.
    while (!std::filesystem::exists(folder.last("timetrial", "city")) && frames < 90 * 60) {
        ride.frame();
        ++frames;
    }
    ASSERT_LT(frames, 90 * 60) << "the time trial never ended";
    auto kept = ReplayFile::read(folder.last("timetrial", "city").string(), RulesVersion::current);
    ASSERT_TRUE(std::holds_alternative<Replay>(kept));
    const Replay& replay = std::get<Replay>(kept);
    // The recording ends on the very frame that ended the race, with none missing and none after
    // it.
    EXPECT_EQ(replay.frames, static_cast<std::uint64_t>(frames));
    ASSERT_TRUE(folder.best("timetrial", "city"));
    const nlohmann::json summary = RunSummary::of(session);
    EXPECT_EQ(summary["race"]["ended"], ReplayRide::rideToEnd(replay)["race"]["ended"]);
    EXPECT_EQ(summary["race"]["score"], ReplayRide::rideToEnd(replay)["race"]["score"]);
}

}  // namespace
