#pragma once

#include "engine/device/DeviceServices.h"

namespace motolane {

// Device services of the browser.
// - Reachability is the browser's own navigator.onLine.
// - Addresses (https only, checked before they get here) open in a new tab
//   with no link back to the game's page.
// - Screen sleep asks for a screen wake lock while the game says Never,
//   where the browser has one.
// - A page cannot close its own tab: quit() is recorded, and the page shows
//   that the game has ended.
class WebDeviceServices : public DeviceServices {
public:
    bool internetReachable() const override;
    void setScreenSleep(ScreenSleep mode) override;
    ScreenSleep screenSleep() const override { return screenSleep_; }
    void quit() override;
    bool quitRequested() const override { return quitRequested_; }
    // The browser's vibration, where it has one (most Android browsers).
    void vibrate(int milliseconds) override;

protected:
    bool launchAddress(const std::string& address) override;

private:
    ScreenSleep screenSleep_ = ScreenSleep::SystemDefault;
    bool quitRequested_ = false;
};

}  // namespace motolane
