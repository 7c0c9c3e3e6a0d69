#pragma once

#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"

namespace motolane {

// The device of a headless run (sim, a window-less play, the tests): nothing
// leaves the process. Reachability is whatever was set (reachable by default);
// opened addresses, sleep settings and quit requests are recorded.
class HeadlessDeviceServices : public DeviceServices {
public:
    bool internetReachable() const override;
    void setInternetReachable(bool value) { reachable_ = value; }
    int reachabilityQueries() const { return reachabilityQueries_; }

    void setScreenSleep(ScreenSleep mode) override;
    ScreenSleep screenSleep() const override { return screenSleep_; }
    const std::vector<ScreenSleep>& screenSleepCalls() const { return screenSleepCalls_; }

    void quit() override { ++quitCalls_; }
    bool quitRequested() const override { return quitCalls_ > 0; }
    int quitCalls() const { return quitCalls_; }

    // Addresses that passed the policy, in order; refused ones never get here.
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

protected:
    bool launchAddress(const std::string& address) override;

private:
    bool reachable_ = true;
    mutable int reachabilityQueries_ = 0;
    ScreenSleep screenSleep_ = ScreenSleep::SystemDefault;
    std::vector<ScreenSleep> screenSleepCalls_;
    int quitCalls_ = 0;
    std::vector<std::string> openedAddresses_;
};

}  // namespace motolane
