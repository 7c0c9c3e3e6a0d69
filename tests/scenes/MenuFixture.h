#pragma once

#include <gtest/gtest.h>
#include <algorithm>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/frontend/MenuLists.h"
#include "game/frontend/mainmenu.h"
#include "game/race/PreferenceKeys.h"
#include "game/state/GameState.h"
#include "scenes/SceneList.h"
#include "tests/support/SessionServices.h"
#include "tests/support/TestDisplayAdService.h"

namespace motolane::testing {

// The game's own scenes (splash, menu, race) in a headless runtime, driven
// by taps that are hit-tested like a finger's.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    std::unique_ptr<SessionServices> session = std::make_unique<SessionServices>();
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    HeadlessDeviceServices device;
    // Wired only by the tests that look at ads.
    TestDisplayAdService display;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();
    std::unique_ptr<ScriptedInput> input = std::make_unique<ScriptedInput>(*runtime);

    void SetUp() override { wire(); }

    void TearDown() override {
        // The runtime's services hold a raw pointer to the input, so the runtime goes first and
        // never outlives it. Plain member destruction would take them in the opposite order.
        runtime.reset();
        input.reset();
    }

    void wire() {
        session->handTo(*runtime, {.prefs = &prefs, .audio = &audio, .device = &device, .input = input.get()});
        SceneList::addTo(runtime->scenes());
    }

    // A new launch: fresh game state and scene, the saved preferences kept.
    void relaunch() {
        // Destroys the old runtime before the session that was handed to it is replaced.
        TearDown();
        session = std::make_unique<SessionServices>();
        runtime = std::make_unique<Runtime>();
        input = std::make_unique<ScriptedInput>(*runtime);
        wire();
    }

    // The reference points into the current session, so fetch it again after relaunch().
    GameState& state() { return session->state; }

    void openMenu() {
        runtime->loadSceneNow(SceneList::mainmenu);
        runFor(frame);
    }

    void runFor(double seconds) {
        // Rounds to whole frames and runs at least one: 0.05 seconds gives 3 frames, and 0 still
        // gives 1.
        const auto frames = std::max(1L, std::lround(seconds / frame));
        for (long i = 0; i < frames; ++i) runtime->tick(frame);
    }

    // A tap, then long enough for the loading overlay that follows most taps.
    void tap(const std::string& name, double settle = 1.2) {
        // A failed assertion leaves only this helper, without settling; the calling test goes on.
        ASSERT_TRUE(input->tapControl(name)) << "no control named " << name;
        runFor(settle);
    }

    // Searches the scene on each call. The reference belongs to the loaded scene, so do not keep
    // it across a scene change or relaunch().
    mainmenu& menu() const {
        for (GameObject* o : runtime->objects()) {
            if (auto* m = o->getComponent<mainmenu>()) return *m;
        }
        throw std::runtime_error("no main menu in the scene");
    }

    // Reads the panel's own flag, not its parents'; the index is not range-checked.
    bool shown(int panel) const { return menu().menues[static_cast<std::size_t>(panel)]->activeSelf(); }

    // Panels as shownPanels() writes them, in index order.
    static std::string panelList(std::vector<int> panels) {
        std::sort(panels.begin(), panels.end());
        std::string out;
        for (int panel : panels) out += (out.empty() ? "" : " ") + std::to_string(panel);
        return out;
    }
    // The home panel with the settings' on marks, as the menu opens.
    static std::vector<int> homeWithMarks(std::vector<int> more = {}) {
        more.insert(more.end(),
                    {MenuPanel::home, MenuPanel::soundOnMark, MenuPanel::musicOnMark, MenuPanel::musicOnMark2});
        return more;
    }

    // Lists the active panel indices in ascending order, separated by spaces, such as "0 9 10 11".
    std::string shownPanels() const {
        std::string out;
        for (std::size_t i = 0; i < menu().menues.size(); ++i) {
            if (menu().menues[i]->activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(i);
        }
        return out;
    }

    int coins() { return prefs.getInt(PreferenceKeys::lastscore); }
    int scene() const { return runtime->scenes().activeIndex(); }
};

}  // namespace motolane::testing
