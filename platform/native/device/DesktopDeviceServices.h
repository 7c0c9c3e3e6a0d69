#pragma once

#include <memory>

#include "engine/device/DeviceServices.h"
#include "engine/device/ProcessLauncher.h"

struct ifaddrs;

namespace motolane {

// Device services of the Linux desktop.
// - Reachability is a cheap local check, no network traffic: some interface
//   other than loopback is up and running with an IPv4 address or a non
//   link-local IPv6 address. A LAN without a way out still reads as reachable;
//   the ad services then fail their loads, which the game handles.
// - Opening an address runs `xdg-open ADDRESS` through the launcher, never a shell.
// - Screen sleep is only kept here; the window layer reads screenSleep() and
//   inhibits the screen saver while it says Never.
// - quit() raises quitRequested(), which the app loop reads after each frame.
class DesktopDeviceServices : public DeviceServices {
public:
    // Launches with a PosixProcessLauncher of its own.
    DesktopDeviceServices();
    // Launches through the given launcher, which must outlive this object.
    explicit DesktopDeviceServices(ProcessLauncher& launcher);
    ~DesktopDeviceServices() override;
    DesktopDeviceServices(const DesktopDeviceServices&) = delete;
    DesktopDeviceServices& operator=(const DesktopDeviceServices&) = delete;

    bool internetReachable() const override;
    bool ownWindow() const override { return true; }
    void setScreenSleep(ScreenSleep mode) override { screenSleep_ = mode; }
    ScreenSleep screenSleep() const override { return screenSleep_; }
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

    // The reachability rule over an interface list as getifaddrs() returns it.
    static bool hasUsableInterface(const ifaddrs* interfaces);

protected:
    bool launchAddress(const std::string& address) override;

private:
    std::unique_ptr<ProcessLauncher> ownLauncher_;
    ProcessLauncher& launcher_;
    ScreenSleep screenSleep_ = ScreenSleep::SystemDefault;
    bool quitRequested_ = false;
};

}  // namespace motolane
