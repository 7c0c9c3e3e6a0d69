#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/desktop/DesktopApp.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The window game on this machine's own sound setup: when no device can be
// had, the terminal gets the game's one line and none of the sound
// libraries' own errors; with a device it gets nothing about sound at all.
TEST(QuietAudio, TheTerminalGetsOneLineAboutSoundAtMost) {
    if (auto problem = motolane::DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("motolane-quiet-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string errors = (dir / "stderr.txt").string();
    // Without the tests' own choice of OpenAL's silent output. Under the
    // sanitizers the drivers the window loads and unloads again (Mesa, ALSA)
    // leave allocations behind at exit that are not the game's.
    const std::string command =
        "env -u ALSOFT_DRIVERS -u ALSOFT_LOGLEVEL ASAN_OPTIONS=detect_leaks=0 " + std::string(MOTOLANE_BINARY) +
        " play --samples 0 --width 320 --height 180 --at 0.1 --prefs " + (dir / "prefs.sqlite").string() +
        " --screenshot " + (dir / "shot.png").string() + " >/dev/null 2>" + errors;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string said;
    if (FILE* file = std::fopen(errors.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) said.append(buffer, n);
        std::fclose(file);
    }
    std::filesystem::remove_all(dir);
    int aboutSound = 0;
    for (const std::string& line : linesOf(said)) {
        EXPECT_EQ(line.rfind("ALSA lib", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("AL lib", 0), std::string::npos) << line;
        if (line.find("sound") != std::string::npos) ++aboutSound;
    }
    EXPECT_LE(aboutSound, 1) << said;
}
