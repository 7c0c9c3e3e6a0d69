/*
 * Counts reachability queries and records sleep modes and opened addresses in call order;
 * launchAddress reports success without starting anything.
 */
#include "engine/device/TestDeviceServices.h"

namespace motolane {

bool TestDeviceServices::internetReachable() const {
    ++reachabilityQueries_;
    return reachable_;
}

void TestDeviceServices::setScreenSleep(ScreenSleep mode) {
    screenSleep_ = mode;
    screenSleepCalls_.push_back(mode);
}

bool TestDeviceServices::launchAddress(const std::string& address) {
    openedAddresses_.push_back(address);
    return true;
}

}  // namespace motolane
