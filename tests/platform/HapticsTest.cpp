/*
 * Drives the haptics by hand, without running frames: a test writes the close-call count and crash
 * flag into the game state, calls afterFrame, and reads the pulses a recording device collected.
 * The device is wired into the race's runtime for the life of the ride object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/HeadlessDeviceServices.h"
#include "game/frontend/SettingKeys.h"
#include "game/state/GameState.h"
#include "platform/common/Haptics.h"
#include "tests/support/HeadlessRace.h"

using namespace motolane;

namespace {

class BuzzingDevice : public HeadlessDeviceServices {
public:
    void vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
    std::vector<int> pulses;
};

struct HapticRide {
    HapticRide() { game.runtime.services().wire({.device = &device}); }
    // Members are destroyed in reverse order, so the device goes before the game; the runtime has
    // to drop its pointer first.
    ~HapticRide() { game.runtime.services().useDevice(nullptr); }
    motolane::testing::HeadlessRace game;
    BuzzingDevice device;
    Haptics haptics;
};

}  // namespace

TEST(Haptics, AShortPulseOnACloseCallAndALongerOneOnACrash) {
    HapticRide ride;
    GameState& state = gameState(ride.game.runtime);
    ride.haptics.afterFrame(ride.game.runtime);
    EXPECT_TRUE(ride.device.pulses.empty()) << "nothing happened yet";
    state.race.numCloseCALL = 1;
    ride.haptics.afterFrame(ride.game.runtime);
    // The count is still 1, so this second call must add no pulse; the repeated call after the
    // crash checks the same for the flag.
    ride.haptics.afterFrame(ride.game.runtime);
    state.bike.carcrashtime = true;
    ride.haptics.afterFrame(ride.game.runtime);
    ride.haptics.afterFrame(ride.game.runtime);
    // A new ride counts from 0 again: no pulse for the drop, one for the next close call.
    state.bike.carcrashtime = false;
    state.race.numCloseCALL = 0;
    ride.haptics.afterFrame(ride.game.runtime);
    state.race.numCloseCALL = 1;
    ride.haptics.afterFrame(ride.game.runtime);
    EXPECT_EQ(ride.device.pulses, (std::vector<int>{Haptics::closeCallMilliseconds, Haptics::crashMilliseconds,
                                                    Haptics::closeCallMilliseconds}));
}

TEST(Haptics, TheSettingTurnsThemOff) {
    HapticRide ride;
    ride.game.prefs.setString(SettingKeys::haptics, "off");
    // Both causes are set, so an empty list shows that the setting silences close calls and
    // crashes alike.
    gameState(ride.game.runtime).race.numCloseCALL = 3;
    gameState(ride.game.runtime).bike.carcrashtime = true;
    ride.haptics.afterFrame(ride.game.runtime);
    EXPECT_TRUE(ride.device.pulses.empty());
}
