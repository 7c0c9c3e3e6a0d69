#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/RideSetup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/race/PreferenceKeys.h"
#include "game/state/GameState.h"
#include "scenes/SceneList.h"
#include "tests/support/ScratchDirectory.h"

// An hour of game time, ridden by ./test --soak under the sanitizers: whatever
// a ride creates must go again, so objects, routines, timers and memory level
// off instead of growing with the time ridden.
namespace motolane {
namespace {

struct Census {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t timers = 0;
    long residentKb = 0;
    // The bytes the program holds on the heap: the sanitizer's quarantine of
    // freed blocks grows the resident size for a long while, but not this.
    long heapKb = 0;
};

long heapKb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Census censusOf(Runtime& runtime) {
    Census census;
    for (GameObject* object : runtime.objects()) {
        ++census.objects;
        for (const auto& component : object->components()) {
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
                census.routines += behaviour->runningRoutines();
            }
        }
    }
    census.timers = runtime.timers().pending();
    census.residentKb = residentKb();
    census.heapKb = heapKb();
    return census;
}

std::ostream& operator<<(std::ostream& out, const Census& c) {
    return out << c.objects << " objects, " << c.routines << " routines, " << c.timers << " timers, " << c.heapKb
               << " kB heap, " << c.residentKb / 1024 << " MB resident";
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("MOTOLANE_SOAK") == nullptr) GTEST_SKIP() << "runs with ./test --soak";
    }

    // Rides an hour of game time; a ride that ends is followed by a new one.
    void rideAnHour(const std::string& mode) {
        test_support::ScratchDirectory directory;
        RunOptions options;
        options.command = RunOptions::Command::Sim;
        options.json = true;
        options.mode = mode;
        options.density = 100.0f;
        options.prefsPath = directory.file("prefs.sqlite");
        GameSession session(options);
        RideSetup::apply(options, session.prefs(), session.state());
        Runtime& runtime = session.runtime();
        runtime.loadSceneNow(SceneList::race);
        constexpr int kFps = 60;
        constexpr int kMinute = 60 * kFps;
        Census start = censusOf(runtime);
        Census settled;
        Census peak;
        int rides = 1;
        std::string heapByTenMinutes;
        int currency = 0;
        for (int frame = 1; frame <= 60 * kMinute; ++frame) {
            session.state().race.trafficdensity = *options.density;
            runtime.tick(1.0 / kFps);
            if (frame % kFps == 0) {
                const int now = session.prefs().getInt(PreferenceKeys::lastscore);
                if (now != currency) {  // a ride finished: the next one starts
                    currency = now;
                    ++rides;
                    runtime.loadSceneNow(SceneList::race);
                }
            }
            if (frame % kMinute != 0) continue;
            const Census census = censusOf(runtime);
            peak = {std::max(peak.objects, census.objects), std::max(peak.routines, census.routines),
                    std::max(peak.timers, census.timers), std::max(peak.residentKb, census.residentKb),
                    std::max(peak.heapKb, census.heapKb)};
            if (frame == 5 * kMinute) settled = census;
            if (frame % (10 * kMinute) == 0) heapByTenMinutes += " " + std::to_string(census.heapKb);
            if (frame > 5 * kMinute) {
                // Traffic comes and goes; what stays must not pile up.
                EXPECT_LE(census.objects, settled.objects * 2 + 200) << "minute " << frame / kMinute;
                EXPECT_LE(census.routines, settled.routines * 2 + 50) << "minute " << frame / kMinute;
                EXPECT_LE(census.timers, settled.timers * 2 + 50) << "minute " << frame / kMinute;
                EXPECT_LE(census.heapKb, settled.heapKb + 16 * 1024) << "minute " << frame / kMinute;
            }
        }
        const Census end = censusOf(runtime);
        std::cout << mode << ": " << rides << " rides; start: " << start << "; after 5 min: " << settled
                  << "; at 60 min: " << end << "; peak: " << peak << "; heap kB every 10 min:" << heapByTenMinutes
                  << '\n';
    }
};

TEST_F(Soak, AnHourOfHeavyFreeRideStaysBounded) { rideAnHour("freeride"); }

TEST_F(Soak, AnHourOfCrashingRidesStaysBounded) { rideAnHour("oneway"); }

long residentKbOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    long kb = 0;
    while (status >> word) {
        if (word == "VmRSS:") status >> kb;
    }
    return kb;
}

// A whole day of free ride in heavy traffic, ridden by `motolane sim` itself:
// its resident size after each hour (read as each hourly summary line comes)
// stays within 2 MB of the first hour's.
TEST_F(Soak, ADayOfFreeRideStaysWithin2MBOfItsFirstHour) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "measured on the release build: the sanitizer's shadow memory would measure itself";
#endif
    test_support::ScratchDirectory directory;
    const std::string prefs = directory.file("prefs.sqlite");
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(MOTOLANE_BINARY, MOTOLANE_BINARY, "sim", "--seconds", "86400", "--mode", "freeride", "--density", "100",
              "--json", "--every", "3600", "--prefs", prefs.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    ASSERT_NE(lines, nullptr);
    std::vector<long> hourly;
    for (int c = 0; (c = std::fgetc(lines)) != EOF;) {
        if (c != '\n') continue;
        if (hourly.size() < 23) hourly.push_back(residentKbOf(child));
    }
    std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(hourly.size(), 23u);
    std::string byHour;
    for (long kb : hourly) byHour += " " + std::to_string(kb);
    std::cout << "a day of free ride: resident kB after each hour:" << byHour << '\n';
    EXPECT_LE(*std::max_element(hourly.begin(), hourly.end()) - hourly.front(), 2048) << byHour;
}

}  // namespace
}  // namespace motolane
