#pragma once

#include <string>
#include <string_view>

#include "engine/services/Log.h"

namespace motolane {

enum class ScreenSleep { SystemDefault, Never };

// What the game asks of the device beyond drawing and sound. Every backend
// opens web addresses through openAddress(), which enforces WebAddressPolicy
// before a backend sees the address.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    // Whether the internet looks reachable by any kind of network.
    virtual bool internetReachable() const = 0;

    virtual void setScreenSleep(ScreenSleep mode) = 0;
    virtual ScreenSleep screenSleep() const = 0;

    // Asks the application to end; the app loop ends after the current frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    // Whether the game runs in a window of its own that can go full screen
    // (the desktop), rather than in a page or headless.
    virtual bool ownWindow() const { return false; }
    // A short buzz of the device, where it has one; nothing elsewhere.
    virtual void vibrate(int /*milliseconds*/) {}

    // Opens an https address in the browser. Anything else is refused with a log
    // line. Returns whether the address was handed over.
    bool openAddress(std::string_view address);
    // Where refusals and failed launches are said; the session hands its log over.
    void setLog(Log log) { log_ = log; }

protected:
    DeviceServices() = default;
    DeviceServices(const DeviceServices&) = default;
    DeviceServices& operator=(const DeviceServices&) = default;

    // Receives only addresses that passed the policy.
    virtual bool launchAddress(const std::string& address) = 0;
    const Log& log() const { return log_; }

private:
    Log log_;
};

}  // namespace motolane
