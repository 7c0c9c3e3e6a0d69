#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/ControlTable.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/frontend/SettingKeys.h"
#include "game/frontend/SteeringSettings.h"
#include "platform/common/KeyboardControls.h"
#include "platform/common/TiltFilter.h"

using namespace motolane;

namespace {

constexpr double frame = 1.0 / 60;

// The reading of a phone held at `degrees` around its screen's normal.
float holdAt(double degrees) { return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0)); }

}  // namespace

TEST(TiltFilter, CalibrationDeadZoneAndSensitivityShapeTheReading) {
    const struct {
        float reading;
        float level;
        int sensitivity;
        float expected;
    } cases[] = {
        {0.0f, 0.0f, 50, 0.0f},
        {0.02f, 0.0f, 50, 0.0f},  // inside the dead zone: straight
        {-0.029f, 0.0f, 50, 0.0f},
        {0.5f, 0.0f, 50, 0.47f},                     // the middle of the slider: today's response past the dead zone
        {0.5f, 0.0f, 100, 0.94f},                    // the top doubles it
        {0.5f, 0.0f, 0, 0.235f},                     // the bottom halves it
        {holdAt(20), holdAt(20), 50, 0.0f},          // a calibrated 20-degree hold rides straight
        {holdAt(20) + 0.2f, holdAt(20), 50, 0.17f},  // and steers from there
        {holdAt(20) - 0.2f, holdAt(20), 50, -0.17f},
        {0.9f, -0.5f, 100, 1.0f},  // never past full
    };
    for (const auto& c : cases) {
        SteeringSettings settings;
        settings.level = c.level;
        settings.gain = SteeringSettings::gainFor(c.sensitivity);
        EXPECT_NEAR(TiltFilter::shaped(c.reading, settings), c.expected, 1e-5f)
            << c.reading << " level " << c.level << " sensitivity " << c.sensitivity;
    }
}

TEST(TiltFilter, SmoothsJitterButLetsAQuickFlickThroughAtOnce) {
    TiltFilter filter;
    const SteeringSettings settings;
    // A flick from level to a hard lean arrives in the same frame.
    EXPECT_FLOAT_EQ(filter.apply(0.6f, settings, frame), 0.57f);
    // Jitter of a few hundredths is eased...
    const float eased = filter.apply(0.64f, settings, frame);
    EXPECT_GT(eased, 0.57f);
    EXPECT_LT(eased, 0.61f);
    // ...and settles within a fifth of a second.
    float settled = eased;
    for (int i = 0; i < 12; ++i) settled = filter.apply(0.64f, settings, frame);
    EXPECT_NEAR(settled, 0.61f, 0.002f);
}

TEST(SteeringSettings, TheDefaultFollowsTheDeviceUntilThePlayerChooses) {
    const struct {
        bool sensor;
        bool touchScreen;
        const char* chosen;
        bool touch;
    } cases[] = {
        {false, false, "", false},    // a desktop: keys and stick, as tilt
        {true, true, "", false},      // a phone whose sensor answers
        {false, true, "", true},      // a phone without one, or permission refused
        {true, true, "touch", true},  // the player's choice holds either way
        {false, true, "tilt", false},
    };
    for (const auto& c : cases) {
        Runtime runtime;
        Input input(runtime);
        if (c.sensor) input.setDeviceTilt(0.1f, true);
        if (c.touchScreen) input.noteTouchScreen();
        MemoryPreferenceStore prefs;
        if (*c.chosen != '\0') prefs.setString(SettingKeys::steering, c.chosen);
        EXPECT_EQ(SteeringSettings::read(prefs, &input).touch, c.touch)
            << "sensor " << c.sensor << " touch " << c.touchScreen << " chosen " << c.chosen;
    }
}

TEST(SteeringSettings, ReadsSensitivityAndTheCalibratedLevel) {
    MemoryPreferenceStore prefs;
    EXPECT_FLOAT_EQ(SteeringSettings::read(prefs, nullptr).gain, 1.0f);
    prefs.setInt(SettingKeys::sensitivity, 100);
    prefs.setInt(SettingKeys::tiltLevel, 342);
    const SteeringSettings settings = SteeringSettings::read(prefs, nullptr);
    EXPECT_FLOAT_EQ(settings.gain, 2.0f);
    EXPECT_FLOAT_EQ(settings.level, 0.342f);
    prefs.setInt(SettingKeys::sensitivity, 400);
    EXPECT_FLOAT_EQ(SteeringSettings::read(prefs, nullptr).gain, 2.0f) << "held to the slider's range";
}

TEST(KeyboardControlsSteering, TheSensorSteersThroughTheSettingsUnlessTouchSteers) {
    Runtime runtime;
    Input input(runtime);
    KeyboardControls controls(input, controlTable());
    input.setDeviceTilt(holdAt(20), true);
    SteeringSettings tilt;
    controls.update(frame, tilt);
    EXPECT_NEAR(input.accelerationX(), holdAt(20) - TiltFilter::deadZone, 1e-5f);
    tilt.level = holdAt(20);
    for (int i = 0; i < 30; ++i) controls.update(frame, tilt);
    EXPECT_NEAR(input.accelerationX(), 0.0f, 1e-3f) << "calibrated: the hold is level";
    SteeringSettings touch;
    touch.touch = true;
    input.setAccelerationX(-0.4f);
    controls.update(frame, touch);
    EXPECT_FLOAT_EQ(input.accelerationX(), -0.4f) << "the pad's tilt is left alone";
}

TEST(KeyboardControlsSteering, TheSensitivityScalesTheKeysRamp) {
    for (const auto& [sensitivity, after] : {std::pair{50, 0.3f}, {100, 0.6f}, {0, 0.15f}}) {
        Runtime runtime;
        Input input(runtime);
        KeyboardControls controls(input, controlTable());
        SteeringSettings settings;
        settings.gain = SteeringSettings::gainFor(sensitivity);
        controls.keyDown(Key::Right);
        controls.update(0.1, settings);
        EXPECT_NEAR(input.accelerationX(), after, 1e-5f) << sensitivity;
    }
}
