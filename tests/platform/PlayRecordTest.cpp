#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/desktop/DesktopApp.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using namespace motolane;

// A ride in the window, on the window's own clock, with keys, taps, a pause
// and the view: its replay rides again headless to the summary the window printed.
TEST(PlayRecord, AWindowRideRidesAgainHeadlessToTheSameSummary) {
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    test_support::ScratchDirectory scratch("motolane-play-record-");
    const std::string script = scratch.file("ride.txt");
    std::ofstream(script) << "0.5 press throttle\n2 tap view\n3 tilt -0.7\n4 key Q\n5 tilt 0.4\n6 tap pause\n7 tap resume\n";
    const std::string replay = scratch.file("ride.mlrp");
    const auto played = test_support::runMotolane(
        "play --seconds 9 --json --seed 3 --mode twoway --width 480 --height 270 --samples 0 --prefs " +
            scratch.file("prefs.sqlite") + " --log " + scratch.file("play.log") + " --script " + script + " --record " + replay,
        " 2>/dev/null");
    ASSERT_EQ(played.exitCode, 0);
    ASSERT_NE(played.output.find("\"frames\":540"), std::string::npos) << played.output.substr(0, 200);
    const auto again = test_support::runMotolane("replay " + replay + " --json", " 2>/dev/null");
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.output, played.output);
}

}  // namespace
