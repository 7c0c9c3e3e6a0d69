#pragma once

#include <memory>

#include "engine/device/DeviceServices.h"

namespace motolane {

// Another device's services with the internet switched off, for a run that
// plays as if offline: reachability reads false, everything else is passed on.
class OfflineDeviceServices : public DeviceServices {
public:
    explicit OfflineDeviceServices(std::unique_ptr<DeviceServices> inner) : inner_(std::move(inner)) {}

    bool internetReachable() const override { return false; }
    void setScreenSleep(ScreenSleep mode) override { inner_->setScreenSleep(mode); }
    ScreenSleep screenSleep() const override { return inner_->screenSleep(); }
    void quit() override { inner_->quit(); }
    bool quitRequested() const override { return inner_->quitRequested(); }
    DeviceServices& inner() { return *inner_; }

protected:
    // The inner device checks the address again; opening a store page needs no ads.
    bool launchAddress(const std::string& address) override { return inner_->openAddress(address); }

private:
    std::unique_ptr<DeviceServices> inner_;
};

}  // namespace motolane
