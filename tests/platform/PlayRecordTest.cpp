#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using namespace motolane;

// A window's process loads Mesa's drivers, which keep memory out of the leak
// checker's sight when it exits (the in-process window tests load them for
// good first); in a sanitizer build the window's own run skips that check.
struct WindowProcess {
    WindowProcess() { setenv("ASAN_OPTIONS", "detect_leaks=0:intercept_tls_get_addr=0", 1); }
    ~WindowProcess() { unsetenv("ASAN_OPTIONS"); }
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;
};

// A ride in the window, on the window's own clock, with keys, taps, a pause
// and the view: its replay rides again headless to the summary the window printed.
TEST(PlayRecord, AWindowRideRidesAgainHeadlessToTheSameSummary) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    test_support::ScratchDirectory scratch("motolane-play-record-");
    const std::string script = scratch.file("ride.txt");
    std::ofstream(script)
        << "0.5 press throttle\n2 tap view\n3 tilt -0.7\n4 key Q\n5 tilt 0.4\n6 tap pause\n7 tap resume\n";
    const std::string replay = scratch.file("ride.mlrp");
    std::optional<WindowProcess> window;
    window.emplace();
    const auto played = test_support::runMotolane(
        "play --seconds 9 --json --seed 3 --mode twoway --width 480 --height 270 --samples 0 --prefs " +
            scratch.file("prefs.sqlite") + " --log " + scratch.file("play.log") + " --script " + script + " --record " +
            replay,
        " 2>/dev/null");
    window.reset();
    ASSERT_EQ(played.exitCode, 0);
    ASSERT_NE(played.output.find("\"frames\":540"), std::string::npos) << played.output.substr(0, 200);
    const auto again = test_support::runMotolane("replay " + replay + " --json", " 2>/dev/null");
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.output, played.output);
}

// `play --bike N` rides N only when it is bought, else the garage's own bike:
// the replay names the bike ridden, so it rides again to the same summary.
TEST(PlayRecord, APlayerStartOnABikeNotBoughtRecordsTheBikeRidden) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    struct Case {
        const char* name;
        const char* prefs;
        const char* carno;
    };
    for (const Case& c : {Case{"not bought", "", "\"carno\":0"}, Case{"bought", " --pref Car7=1", "\"carno\":6"}}) {
        test_support::ScratchDirectory scratch("motolane-play-bike-");
        const std::string replay = scratch.file("ride.mlrp");
        std::optional<WindowProcess> window;
        window.emplace();
        const auto played = test_support::runMotolane(
            "play --seconds 4 --json --seed 5 --mode oneway --bike 6 --width 320 --height 180 --samples 0 --prefs " +
                scratch.file("prefs.sqlite") + " --log " + scratch.file("play.log") + c.prefs + " --record " + replay,
            " 2>/dev/null");
        window.reset();
        ASSERT_EQ(played.exitCode, 0) << c.name;
        EXPECT_NE(played.output.find(c.carno), std::string::npos) << c.name << ": " << played.output.substr(0, 400);
        const auto again = test_support::runMotolane("replay " + replay + " --json", " 2>/dev/null");
        ASSERT_EQ(again.exitCode, 0) << c.name;
        EXPECT_EQ(again.output, played.output) << c.name;
    }
}

}  // namespace

namespace {

// The film of a replay: the ride as it was, with the time bar two thirds full
// after 8 s of a 12 s ride.
TEST(ReplayFilm, ShowsTheRideWithItsTimeBar) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    test_support::ScratchDirectory scratch("motolane-film-");
    const std::string replay = scratch.file("ride.mlrp");
    ASSERT_EQ(test_support::runMotolane(
                  "sim --seconds 12 --json --seed 3 --prefs " + scratch.file("p.sqlite") + " --record " + replay,
                  " >/dev/null 2>&1")
                  .exitCode,
              0);
    const std::string picture = scratch.file("film.png");
    std::optional<WindowProcess> window;
    window.emplace();
    const auto film =
        test_support::runMotolane("replay " + replay + " --screenshot " + picture + " --at 8 --samples 0", " 2>&1");
    window.reset();
    ASSERT_EQ(film.exitCode, 0) << film.output;
    const PngFile::Image image = PngFile::read(picture);
    ASSERT_EQ(image.width, 1280);
    // The bar lies 8 px above the bottom edge, 8 px high: played in amber, the rest dark.
    auto pixel = [&](int x, int yFromTop) { return &image.rgba[(static_cast<std::size_t>(yFromTop) * 1280 + x) * 4]; };
    const std::uint8_t* played = pixel(400, 720 - 12);
    const std::uint8_t* ahead = pixel(1100, 720 - 12);
    EXPECT_GT(played[0], 200);
    EXPECT_GT(played[1], 150);
    EXPECT_LT(played[2], 100);
    EXPECT_LT(ahead[0], 60);
    const auto noWindow = test_support::runMotolane("replay " + scratch.file("none.mlrp"), " 2>&1");
    EXPECT_EQ(noWindow.exitCode, 2);
}

}  // namespace
