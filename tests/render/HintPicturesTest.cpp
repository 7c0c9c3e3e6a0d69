#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ControlTable.h"
#include "engine/core/Runtime.h"
#include "game/frontend/SettingKeys.h"
#include "game/race/GamePlayController.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "platform/desktop/DesktopApp.h"
#include "render/PngFile.h"
#include "tests/render/MesaDrivers.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

// The ride at the heaviest traffic with every hint up (the two hint cards,
// the heavy-traffic chip and the card it opens), at a phone's size steered by
// touch and at two desktop sizes: the pictures of docs/ that show the road
// ahead of the bike clear of panels. Set MOTOLANE_DOCS_PICTURES to the folder.
TEST(HintPictures, TheRideAtHeavyTrafficWithEveryHint) {
    const char* docs = std::getenv("MOTOLANE_DOCS_PICTURES");
    if (docs == nullptr) GTEST_SKIP() << "MOTOLANE_DOCS_PICTURES is not set";
    if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
    motolane::testing::keepMesaDriversLoaded();
    for (const auto& [width, height] : {std::pair{844, 390}, {1280, 720}, {1920, 1080}}) {
        motolane::testing::HeadlessRace race;
        if (width < 1000) race.prefs.setString(SettingKeys::steering, "touch");
        race.start("single", "grass");
        GamePlayController* controller =
            race.runtime.find(ObjectName::GamePlayController)->getComponent<GamePlayController>();
        DesktopOptions options;
        options.controls = controlTable();
        options.samples = 0;
        options.width = width;
        options.height = height;
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        options.screenshotPath = (std::filesystem::path(docs) / ("hints-xvfb-" + size + ".png")).string();
        options.screenshotSeconds = 3.0;
        options.beforeFrame = [&](double played) {
            gameState(race.runtime).race.trafficdensity = 100.0f;
            if (played < 0.5) return;
            for (std::size_t hint = 5; hint <= 8; ++hint) controller->menues[hint]->setActive(true);
        };
        ASSERT_EQ(DesktopApp::run(race.runtime, options).exitCode, 0) << size;
        EXPECT_EQ(PngFile::read(*options.screenshotPath).width, width);
    }
}
