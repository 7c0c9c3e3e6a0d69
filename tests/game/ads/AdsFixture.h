/*
 * Gives ad tests a runtime wired to recording ad services, in-memory preferences and a headless
 * device. SetUp registers two scenes but loads neither, so a test can still change the device,
 * preferences or load outcome before the manager starts. Tests then load a scene, call the manager
 * and read back what the services recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/ads/AdsManager.h"
#include "game/state/GameState.h"
#include "scenes/AdsFactory.h"
#include "tests/support/SessionServices.h"
#include "tests/support/TestDisplayAdService.h"
#include "tests/support/TestVideoAdService.h"

namespace motolane::testing {

// A session with recording ad services and two scenes that each carry the
// game's ad manager (as every scene does), plus whatever a test adds.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    SessionServices session;
    CapturingLogSink& log = session.log;
    GameState& state = session.state;
    MemoryPreferenceStore prefs;
    HeadlessDeviceServices device;
    TestDisplayAdService display;
    TestVideoAdService video;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    // Runs after the scene's manager is placed, inside the scene's build.
    std::function<void(Runtime&)> sceneExtras;

    void SetUp() override {
        // The runtime gets pointers; the fixture owns the services and must keep them alive as
        // long as the runtime.
        session.handTo(*runtime, {.prefs = &prefs, .device = &device, .displayAds = &display, .videoAds = &video});
        for (const char* name : {"first", "second"}) {
            runtime->scenes().add(name, [this](Runtime& rt) {
                AdsFactory::addManager(rt);
                // Looked up when the scene is built, so a test may set it after SetUp.
                if (sceneExtras) sceneExtras(rt);
            });
        }
    }

    // The runtime goes first, while the services and state its objects use still exist.
    void TearDown() override { runtime.reset(); }

    AdsManager* manager() const { return state.ads.Instance.get(); }
    void load(int scene) { runtime->loadSceneNow(scene); }
    void tick() { runtime->tick(frame); }
    void runFor(double seconds) {
        // Rounding keeps a quotient just below a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) tick();
    }
    int callsStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : display.calls()) n += call.starts_with(prefix) ? 1 : 0;
        return n;
    }
    int interstitialShows() const {
        int n = 0;
        for (const auto& i : display.interstitials()) n += i.shows;
        return n;
    }
};

}  // namespace motolane::testing
