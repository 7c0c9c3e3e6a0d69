/*
 * Rides are recorded into a scratch preference file by one session, and a later session on the
 * same file taps its way through the records screen to a WATCH button. The tests replace the watch
 * callback in the game state to catch the chosen record, then either decode and re-ride its replay
 * or pass it to a FilmLauncher. The launcher is a double, so no film process starts. Rides on one
 * file must run one after another, since the rows tapped later are those the earlier rides left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FilmLauncher.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/RecordsWiring.h"
#include "app/ReplayRide.h"
#include "app/RideRecording.h"
#include "app/SimRide.h"
#include "engine/device/ProcessLauncher.h"
#include "engine/input/Input.h"
#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "game/records/RecordStore.h"
#include "game/state/GameState.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScratchDirectory.h"

// WATCH on a records row: the row's own kept replay goes to the film, and
// the film is that ride again.
namespace motolane::testing {

namespace {

// Goes through the real command line parser. If it returns anything but RunOptions, std::get
// throws and the test fails there.
RunOptions optionsOf(std::vector<std::string> args) {
    args.insert(args.begin(), "sim");
    return std::get<RunOptions>(CommandLine::parse(args));
}

// Runs a recorded sim ride on the file, as the sim command does.
void rideOn(const std::string& prefs, const std::vector<std::string>& flags, const std::string& script,
            const std::function<void(GameSession&)>& before = {}) {
    // The flags come first and the shared arguments after them, so each caller names just what
    // differs.
    std::vector<std::string> args = flags;
    args.insert(args.end(), {"--json", "--prefs", prefs});
    const RunOptions options = optionsOf(args);
    GameSession session(options);
    RideRecording recording(options, session, "race");
    RecordsWiring::attach(session, recording);
    // Called after the wiring, so a callback set here is not overwritten by attach, and before the
    // first frame, so it is in place for the script's earliest tap.
    if (before) before(session);
    SimRide ride(session, options, std::get<InputScript>(InputScript::parse(script)));
    // Seconds become whole frames at 60 a second: 60 s gives 3600 frames, 2 s gives 120. The
    // session ends with this function, before the next ride opens the file.
    for (long long i = 0; i < static_cast<long long>(options.seconds * 60); ++i) ride.frame();
}

// Starts nothing and keeps the arguments of the latest launch; the empty error code it returns
// means success, so the caller carries on as if the program had opened.
class RecordingLauncher : public ProcessLauncher {
public:
    std::error_code launch(const std::string& program, const std::vector<std::string>& arguments) override {
        program_ = program;
        arguments_ = arguments;
        return {};
    }
    std::string program_;
    std::vector<std::string> arguments_;
};

}  // namespace

TEST(Watch, ARowsWatchShowsItsOwnKeptRideAgain) {
    test_support::ScratchDirectory dir;
    const std::string prefs = dir.file("prefs.sqlite");
    rideOn(prefs, {"--daily", "--date", "2027-01-04", "--seconds", "60"}, "");
    // Same day and length as the ride before, but with the throttle pressed from half a second on,
    // so the two rows get different scores.
    rideOn(prefs, {"--daily", "--date", "2027-01-04", "--seconds", "60"}, "0.5 press throttle\n");
    std::vector<RideRecord> watched;
    // The taps pick the mode and place the daily rides were filed under. Row 1 is tapped before
    // row 0, so watched[0] holds the lower row and watched[1] the best one.
    rideOn(prefs, {"--scene", "mainmenu", "--date", "2027-01-04", "--seconds", "2"},
           "0.2 tap records\n0.3 tap recordsmode\n0.4 tap recmode_twoway\n0.5 tap recordsplace\n0.6 tap "
           "recloc_snow\n1.0 tap watch1\n1.2 tap watch0\n",
           [&watched](GameSession& session) {
               // The record is copied out, because the session that handed it over is gone when
               // the checks below run.
               session.state().records.watch = [&watched](const RideRecord& ride) { watched.push_back(ride); };
           });
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_GT(watched[1].score, watched[0].score) << "row 0 is the best";
    for (const RideRecord& ride : watched) {
        SCOPED_TRACE(ride.score);
        std::vector<std::uint8_t> bytes(ride.replay.begin(), ride.replay.end());
        // Decoding is asked for the current rules version, the one the rides above were made with.
        auto decoded = ReplayFile::decode(bytes, RulesVersion::current);
        ASSERT_TRUE(std::holds_alternative<Replay>(decoded));
        const nlohmann::json again = ReplayRide::rideToEnd(std::get<Replay>(decoded));
        EXPECT_EQ(again["race"]["ended"], "crash");
        // The replay's final "twoway" preference is compared with the row's score, so a replay
        // that drifted from the ride or belonged to the other row would fail.
        EXPECT_EQ(again["prefs"]["twoway"], ride.score) << "the film is the kept ride, to its score";
    }
}

TEST(Watch, TheKeysHeldAsTheFilmOpensAreLetGo) {
    // The film's window takes the keyboard, so the game would never hear
    // these keys come up.
    test_support::ScratchDirectory dir;
    const std::string prefs = dir.file("prefs.sqlite");
    rideOn(prefs, {"--daily", "--date", "2027-01-04", "--seconds", "60"}, "0.5 press throttle\n");
    RecordingLauncher launcher;
    CapturingLogSink sink;
    // Declared outside the ride because the callback needs it later, but filled inside, where the
    // session's Input exists. It must not be used after rideOn returns, as that Input is gone by
    // then.
    std::unique_ptr<FilmLauncher> film;
    std::vector<std::size_t> heldBefore;
    std::vector<std::size_t> heldAfter;
    rideOn(prefs, {"--scene", "mainmenu", "--date", "2027-01-04", "--seconds", "2"},
           "0.2 tap records\n0.3 tap recordsmode\n0.4 tap recmode_twoway\n0.5 tap recordsplace\n0.6 tap recloc_snow\n"
           "1.0 tap watch0\n",
           [&](GameSession& session) {
               Input& input = session.input();
               film = std::make_unique<FilmLauncher>(launcher, dir.path().string(), Log(&sink), &input);
               // Two keys go down and the script never lifts them, so both are still held when the
               // tap at 1.0 s opens the film.
               input.pressKey(Key::Up);
               input.pressKey(Key::Left);
               session.state().records.watch = [&](const RideRecord& ride) {
                   heldBefore.push_back(input.keysHeld());
                   // A failed ASSERT leaves just this callback; heldAfter then stays empty and the
                   // size check below stops the test.
                   ASSERT_FALSE(film->watch(ride).empty());
                   heldAfter.push_back(input.keysHeld());
               };
           });
    ASSERT_EQ(heldAfter.size(), 1u);
    EXPECT_EQ(heldBefore[0], 2u);
    EXPECT_EQ(heldAfter[0], 0u);
    EXPECT_EQ(launcher.arguments_.front(), "replay");
}

TEST(Watch, TheFilmIsWrittenWholeAndOpenedWithAnArgumentList) {
    test_support::ScratchDirectory dir;
    RecordingLauncher launcher;
    CapturingLogSink sink;
    FilmLauncher film(launcher, dir.path().string(), Log(&sink));
    RideRecord ride;
    // The length is passed because the fifth byte is NUL: built from the pointer alone, the string
    // would end after four bytes.
    ride.replay = std::string("MLRP\0\1 a replay; rm -rf $HOME", 28);
    const std::string path = film.watch(ride);
    ASSERT_FALSE(path.empty()) << (sink.lines().empty() ? "" : sink.lines().back());
    EXPECT_EQ(launcher.program_, FilmLauncher::selfPath());
    EXPECT_EQ(launcher.arguments_, (std::vector<std::string>{"replay", path}));
    // Binary mode and a stream buffer iterator give back each byte, whitespace and NUL included,
    // so the comparison covers the whole content.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ride.replay);
    int files = 0;
    // Lists the folder after the launch: a leftover from writing would show up as a second entry
    // or another name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "replays")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "watch.mlrp") << "no temporary file is left";
    }
    EXPECT_EQ(files, 1);
}

}  // namespace motolane::testing
