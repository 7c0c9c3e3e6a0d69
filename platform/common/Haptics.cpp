/*
 * Compares the close-call count and crash flag with those of the frame before and vibrates on a
 * change, so a crash flag that stays up buzzes once.
 */
#include "platform/common/Haptics.h"

#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/SettingKeys.h"
#include "game/state/GameState.h"

namespace motolane {

void Haptics::afterFrame(Runtime& runtime) {
    const Services& services = runtime.services();
    if (services.session() == nullptr) return;
    const GameState& state = gameState(runtime);
    const int closeCalls = state.race.numCloseCALL;
    const bool crashed = state.bike.carcrashtime;
    // A new ride starts the count again; only a rise is a close call.
    const bool closeCall = closeCalls > closeCalls_;
    const bool crash = crashed && !crashed_;
    // Stored before the returns below, so an event met while haptics are off is not played late
    // when they come on.
    closeCalls_ = closeCalls;
    crashed_ = crashed;
    if (!closeCall && !crash) return;
    if (services.prefs().getString(SettingKeys::haptics) == SettingKeys::off) return;
    services.device().vibrate(crash ? crashMilliseconds : closeCallMilliseconds);
}

}  // namespace motolane
