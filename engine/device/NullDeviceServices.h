#pragma once

#include "engine/device/DeviceServices.h"

namespace motolane {

// The device of a runtime that was given none: offline, no screen to keep
// awake, nobody to ask to quit, and no browser to open an address in.
class NullDeviceServices : public DeviceServices {
public:
    bool internetReachable() const override { return false; }
    void setScreenSleep(ScreenSleep) override {}
    ScreenSleep screenSleep() const override { return ScreenSleep::SystemDefault; }
    void quit() override {}
    bool quitRequested() const override { return false; }

protected:
    bool launchAddress(const std::string&) override { return false; }
};

}  // namespace motolane
