/*
 * Opens the controls dialog from the main menu and checks that its buttons, slider and calibration
 * write to the preference store as soon as they are used. OpenDialog clicks its way there;
 * marked() then tells which choice the dialog shows as taken, while the store shows what was
 * saved. No tick runs between a click and its checks, so a change that waited for the next frame
 * would fail.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/SettingKeys.h"
#include "game/frontend/SettingsPanel.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

// The menu with its controls dialog open, as the settings panel's CONTROLS button opens it.
struct OpenDialog {
    // One frame runs after the load and after each click, so each panel can come up before the
    // next control is looked for.
    OpenDialog() {
        game.runtime.loadSceneNow(SceneList::mainmenu);
        game.runtime.tick(1.0 / 60.0);
        EXPECT_TRUE(game.input.clickControl("setting"));
        game.runtime.tick(1.0 / 60.0);
        EXPECT_TRUE(game.input.clickControl("controls"));
        game.runtime.tick(1.0 / 60.0);
    }
    bool marked(const char* button) {
        const GameObject* mark = game.runtime.find(std::string(button) + " mark");
        // A missing mark and a hidden one both count as unmarked.
        return mark != nullptr && mark->activeInHierarchy();
    }

    motolane::testing::HeadlessRace game;
};

}  // namespace

TEST(SettingsDialog, EachChoiceIsStoredAtOnceAndMarked) {
    OpenDialog dialog;
    EXPECT_TRUE(dialog.marked("steertilt")) << "no touch screen, no sensor: tilt (keys) by default";
    EXPECT_TRUE(dialog.marked("lefthandedoff"));
    EXPECT_TRUE(dialog.marked("hapticson"));
    EXPECT_TRUE(dialog.marked("graphicsauto"));
    const struct {
        const char* button;
        std::string_view key;
        const char* value;
        const char* unmarked;
    } cases[] = {
        {"steertouch", SettingKeys::steering, "touch", "steertilt"},
        {"lefthandedon", SettingKeys::leftHanded, "on", "lefthandedoff"},
        {"hapticsoff", SettingKeys::haptics, "off", "hapticson"},
        {"graphicshigh", SettingKeys::graphics, "high", "graphicsauto"},
        {"steertilt", SettingKeys::steering, "tilt", "steertouch"},
    };
    // The cases share one dialog, so their order matters: the last one can show tilt replacing
    // touch because the first chose touch.
    for (const auto& c : cases) {
        ASSERT_TRUE(dialog.game.input.clickControl(c.button)) << c.button;
        EXPECT_EQ(dialog.game.prefs.getString(c.key), c.value) << c.button;
        EXPECT_TRUE(dialog.marked(c.button)) << c.button;
        EXPECT_FALSE(dialog.marked(c.unmarked)) << c.button;
    }
    EXPECT_EQ(dialog.game.runtime.find("fullscreenon"), nullptr) << "full screen is the desktop window's";
    ASSERT_TRUE(dialog.game.input.clickControl("controlsdone"));
    EXPECT_EQ(dialog.game.runtime.find("steertilt"), nullptr) << "DONE closes the dialog";
}

TEST(SettingsDialog, TheSliderSetsTheSensitivityAndCalibrateTakesTheHoldAsLevel) {
    OpenDialog dialog;
    auto* slider = dialog.game.runtime.find("sensitivity")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 50.0f) << "today's response in the middle";
    slider->setValue(80.0f);
    EXPECT_EQ(dialog.game.prefs.getInt(SettingKeys::sensitivity), 80);

    const Text* said = dialog.game.runtime.find("calibration")->getComponent<Text>();
    ASSERT_TRUE(dialog.game.input.clickControl("calibrate"));
    EXPECT_EQ(said->text, "No motion sensor answers");
    // Reading with -1 as the default tells an absent key from a stored level of 0.
    EXPECT_EQ(dialog.game.prefs.getInt(SettingKeys::tiltLevel, -1), -1) << "nothing stored without a sensor";

    dialog.game.input.setDeviceTilt(static_cast<float>(std::sin(20.0 * 3.14159265358979 / 180.0)), true);
    ASSERT_TRUE(dialog.game.input.clickControl("calibrate"));
    // The sine of 20 degrees is 0.3420, kept as whole thousandths: 342.
    EXPECT_EQ(dialog.game.prefs.getInt(SettingKeys::tiltLevel), 342);
    EXPECT_EQ(said->text, "This hold is level (20\u00B0)");
}
