/*
 * Answers device requests from plain fields and records the calls, so a run can be inspected
 * afterwards.
 */
#include "engine/device/HeadlessDeviceServices.h"

namespace motolane {

bool HeadlessDeviceServices::internetReachable() const {
    ++reachabilityQueries_;
    return reachable_;
}

void HeadlessDeviceServices::setScreenSleep(ScreenSleep mode) {
    screenSleep_ = mode;
    // Setting the same mode twice adds two entries.
    screenSleepCalls_.push_back(mode);
}

bool HeadlessDeviceServices::launchAddress(const std::string& address) {
    openedAddresses_.push_back(address);
    return true;
}

}  // namespace motolane
