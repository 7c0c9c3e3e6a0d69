/*
 * Rides are run in process with recording attached, and the positions of bike and ghost are noted
 * after each frame. A first ride leaves its replay in the preferences file, and a later ride on
 * the same file gets it back as a ghost. The tests compare the two frame by frame, and compare
 * rides with and without a ghost to show that it changes nothing. Each ride closes its session
 * before returning, so its records are in the file when the next one starts.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/RecordsWiring.h"
#include "app/RideRecording.h"
#include "app/RunSummary.h"
#include "app/SimRide.h"
#include "engine/core/GameObject.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "game/records/GhostRider.h"
#include "game/state/SceneNames.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

// The ghost of a kept ride, re-ridden from its real replay beside the live
// ride: where it stands, and that the live ride never notices it.
namespace motolane::testing {

namespace {

// Splits at spaces, without quoting, so a path given here must not contain any. A command line
// that fails to parse is recorded as a failure, and the std::get then throws.
RunOptions optionsFor(const std::string& arguments) {
    std::vector<std::string> args{"sim"};
    std::string word;
    // The added space ends the last word, which would otherwise never be pushed.
    for (char c : arguments + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            args.push_back(word);
            word.clear();
        }
    }
    auto parsed = CommandLine::parse(args);
    EXPECT_TRUE(std::holds_alternative<RunOptions>(parsed)) << arguments;
    return std::get<RunOptions>(parsed);
}

// One recorded ride in process, as sim rides it, watching every frame.
struct WatchedRide {
    // The four vectors get one entry per frame, so one index means the same frame in each; an
    // empty position means that the object was not there.
    std::vector<std::optional<Vec3>> bike;
    std::vector<std::optional<Vec3>> ghost;
    std::vector<float> gaps;
    std::vector<float> timeScales;
    nlohmann::json summary;
    bool hadGhost = false;
};

// Without the wiring to the records the ride gets no ghost, which is how a test gets a ride to
// compare with. A script that does not parse makes the std::get throw.
WatchedRide ride(const std::string& arguments, const std::string& script, bool wired = true) {
    const RunOptions options = optionsFor(arguments);
    GameSession session(options);
    RideRecording recording(options, session, "race");
    if (wired) RecordsWiring::attach(session, recording);
    auto parsed = InputScript::parse(script);
    SimRide sim(session, options, std::get<InputScript>(std::move(parsed)));
    WatchedRide out;
    // Sixty frames to the second, so 40 seconds make 2400 entries.
    const auto frames = static_cast<long long>(options.seconds * 60);
    for (long long i = 0; i < frames; ++i) {
        sim.frame();
        const GameObject* bike = session.runtime().findWithTag(Tag::Player);
        out.bike.push_back(bike != nullptr ? std::optional<Vec3>(bike->transform().position()) : std::nullopt);
        // Looked up again in each frame, because a scene load, such as a restart, rebuilds the
        // objects and would leave a kept pointer dangling.
        const GameObject* ghost = session.runtime().find("ghost");
        const GhostRider* rider = ghost != nullptr ? ghost->getComponent<GhostRider>() : nullptr;
        // Stays true once a ghost has been seen, even if it is gone by the end.
        out.hadGhost = out.hadGhost || rider != nullptr;
        out.ghost.push_back(rider != nullptr ? rider->position() : std::nullopt);
        out.gaps.push_back(rider != nullptr ? rider->gap() : 0.0f);
        out.timeScales.push_back(session.runtime().timeScale());
    }
    out.summary = RunSummary::of(session);
    return out;
}

class GhostRide : public ::testing::Test {
protected:
    test_support::ScratchDirectory dir;
    // Built from dir, so it has to be declared after it.
    std::string prefs = dir.file("prefs.sqlite");
};

}  // namespace

TEST_F(GhostRide, TheSecondDailyRideShowsTheFirstAsAGhostAtItsPositionsFrameByFrame) {
    const std::string daily = "--daily --date 2027-01-04 --seconds 40 --json --prefs " + prefs;
    const WatchedRide first = ride(daily, "0.5 press throttle\n4 tilt 0.5\n6 tilt -0.3\n9 release throttle\n");
    EXPECT_FALSE(first.hadGhost) << "nothing was kept before the first ride";
    ASSERT_EQ(first.summary["race"]["ended"], "crash");

    const WatchedRide second = ride(daily, "1 tilt -0.6\n2 press throttle\n5 tilt 0.2\n");
    ASSERT_TRUE(second.hadGhost);
    int compared = 0;
    bool ahead = false;
    bool behind = false;
    for (std::size_t i = 0; i < second.ghost.size(); ++i) {
        // Both rides last 40 s and have the same number of frames, so i is valid in either. Frames
        // where the first ride had no bike have nothing to compare.
        if (!first.bike[i]) continue;
        ASSERT_TRUE(second.ghost[i].has_value()) << "frame " << i;
        // Compared exactly, without a tolerance: the ghost rides the recorded inputs again and
        // must reach the very same floats.
        EXPECT_EQ(second.ghost[i]->x, first.bike[i]->x) << "frame " << i;
        EXPECT_EQ(second.ghost[i]->y, first.bike[i]->y) << "frame " << i;
        EXPECT_EQ(second.ghost[i]->z, first.bike[i]->z) << "frame " << i;
        if (second.bike[i]) {
            ahead = ahead || second.gaps[i] > 0.1f;
            behind = behind || second.gaps[i] < -0.1f;
        }
        ++compared;
    }
    // At least five seconds of frames must have been compared, otherwise a loop that skipped
    // nearly everything would pass.
    EXPECT_GT(compared, 60 * 5) << "the first ride lasted some seconds";
    EXPECT_TRUE(ahead || behind) << "two different rides draw apart";
    EXPECT_NE(second.summary["bike"], first.summary["bike"]) << "the second ride is its own";
}

// The same ride, with its ghost and without: the rules and the summary never see it.
TEST_F(GhostRide, ARideWithAndWithoutTheGhostGivesTheIdenticalSummary) {
    const std::string daily = "--daily --date 2027-01-03 --seconds 60 --json --prefs ";
    ASSERT_EQ(ride(daily + prefs, "").summary["race"]["ended"], "crash");
    const std::string copy = dir.file("copy.sqlite");
    std::filesystem::copy_file(prefs, copy);
    // In WAL mode committed data may still sit in the side file, so copying the main file alone
    // could lose the ride just kept. Either file may be absent.
    for (const char* side : {"-wal", "-shm"}) {
        if (std::filesystem::exists(prefs + side)) std::filesystem::copy_file(prefs + side, copy + side);
    }
    const std::string script = "1 press throttle\n2 tilt -0.5\n4 key c\n";
    const WatchedRide with = ride(daily + prefs, script);
    // Rides on the copy because the ride above has added itself to the first file, and the two
    // must start from the same history.
    const WatchedRide without = ride(daily + copy, script, false);
    ASSERT_TRUE(with.hadGhost);
    ASSERT_FALSE(without.hadGhost);
    EXPECT_EQ(with.summary.dump(), without.summary.dump());
    EXPECT_EQ(with.bike, without.bike);
}

// Through the binary: the setting hides the ghost, and then only the setting differs.
TEST_F(GhostRide, TheGhostSettingHidesItAndTheSummaryDiffersOnlyByTheSetting) {
    const std::string daily = "sim --daily --date 2027-01-04 --seconds 60 --json --prefs ";
    ASSERT_EQ(test_support::runMotolane(daily + prefs, " >/dev/null 2>&1").exitCode, 0);
    const std::string copy = dir.file("copy.sqlite");
    std::filesystem::copy_file(prefs, copy);
    for (const char* side : {"-wal", "-shm"}) {
        if (std::filesystem::exists(prefs + side)) std::filesystem::copy_file(prefs + side, copy + side);
    }
    auto shown = nlohmann::json::parse(test_support::runMotolane(daily + prefs, " 2>/dev/null").output);
    auto hidden =
        nlohmann::json::parse(test_support::runMotolane(daily + copy + " --pref ghost=off", " 2>/dev/null").output);
    EXPECT_EQ(hidden["prefs"]["ghost"], "off");
    // The one expected difference is taken out, so that all the rest can be compared as a whole.
    hidden["prefs"].erase("ghost");
    EXPECT_EQ(shown, hidden);
    const WatchedRide off = ride("--daily --date 2027-01-04 --seconds 2 --json --pref ghost=off --prefs " + prefs, "");
    EXPECT_FALSE(off.hadGhost);
    // Values given with --pref are stored in the file, so after the ride with off the ghost has to
    // be turned on again explicitly.
    const WatchedRide on = ride("--daily --date 2027-01-04 --seconds 2 --json --pref ghost=on --prefs " + prefs, "");
    EXPECT_TRUE(on.hadGhost);
}

// A kept ride of other rules gives no ghost, never a wrong one, and says so once.
TEST_F(GhostRide, AReplayOfAnotherRulesVersionGivesNoGhostAndSaysSoOnce) {
    const std::string daily = "--daily --date 2027-01-04 --seconds 60 --json --prefs " + prefs;
    ASSERT_EQ(ride(daily, "").summary["race"]["ended"], "crash");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT replay FROM records_rides", -1, &read, nullptr);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(read, 0));
    // Copied out before the statement is finalized, since SQLite's pointer to the blob is not
    // valid after that.
    std::vector<std::uint8_t> bytes(blob, blob + sqlite3_column_bytes(read, 0));
    sqlite3_finalize(read);
    auto decoded = ReplayFile::decode(bytes, RulesVersion::current);
    ASSERT_TRUE(std::holds_alternative<Replay>(decoded));
    Replay other = std::get<Replay>(decoded);
    // Only the version is changed and the replay is encoded anew, so it stays well formed and can
    // be turned down for its version alone.
    other.start.rulesVersion = RulesVersion::current + 1;
    const std::vector<std::uint8_t> foreign = ReplayFile::encode(other);
    sqlite3_stmt* write = nullptr;
    // There is no WHERE, so no kept ride is left with a replay of the current rules.
    sqlite3_prepare_v2(db, "UPDATE records_rides SET replay = ?1", -1, &write, nullptr);
    sqlite3_bind_blob(write, 1, foreign.data(), static_cast<int>(foreign.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(write), SQLITE_DONE);
    sqlite3_finalize(write);
    // Closed before the next ride, which opens the same file for itself.
    sqlite3_close(db);

    const std::string log = dir.file("ride.log");
    // Two rides in one run: the day's ride and its RETRY.
    const WatchedRide again =
        ride("--daily --date 2027-01-04 --seconds 70 --json --log " + log + " --prefs " + prefs, "66 click restart\n");
    EXPECT_FALSE(again.hadGhost);
    std::ifstream lines(log);
    int said = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("no ghost") == std::string::npos) continue;
        ++said;
        EXPECT_NE(line.find("rules version"), std::string::npos) << line;
    }
    // The restart at 66 s begins a second ride in the same run, and it must not repeat the
    // message.
    EXPECT_EQ(said, 1);
}

// While the live ride is paused its ghost waits, and goes on from there after.
TEST_F(GhostRide, APausedRideHoldsItsGhost) {
    const std::string daily = "--daily --date 2027-01-04 --seconds 40 --json --prefs " + prefs;
    const WatchedRide first = ride(daily, "0.5 press throttle\n");
    const WatchedRide paused = ride(daily, "0.5 press throttle\n2 click pause\n4 click resume\n");
    ASSERT_TRUE(paused.hadGhost);
    std::size_t stepped = 0;
    int held = 0;
    // i walks the paused ride and stepped the first one, and stepped stands still during the
    // pause. After 120 held frames, frame 300 is compared with frame 180 of the first ride.
    for (std::size_t i = 0; i < paused.ghost.size() && stepped < first.bike.size(); ++i) {
        if (!paused.ghost[i] || !first.bike[stepped]) break;
        if (paused.timeScales[i] == 0.0f) {
            ++held;
            // The pause is clicked two seconds in, so there is an earlier frame to compare with.
            EXPECT_EQ(paused.ghost[i]->z, paused.ghost[i - 1]->z) << "frame " << i;
            continue;
        }
        EXPECT_EQ(paused.ghost[i]->z, first.bike[stepped]->z) << "frame " << i;
        ++stepped;
    }
    EXPECT_GT(held, 60) << "the ride was paused for two seconds";
    // Guards against the loop breaking off early and so passing without having compared much.
    EXPECT_GT(stepped, 60u * 5u);
}

}  // namespace motolane::testing
