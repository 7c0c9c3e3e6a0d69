#pragma once

#include <functional>
#include <string>

namespace motolane {

enum class AdEvent { Loaded, FailedToLoad, Opened, Closed, LeftApplication };

// The callbacks one banner or interstitial reports to. Any may be empty. They
// run on the game thread; a handler may create, load or destroy ads, its own
// included.
struct AdEventHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

// Calls the handler for the event. It runs a copy, so the handler may destroy
// the ad, and with it the stored handlers, while it runs.
void deliverAdEvent(const AdEventHandlers& handlers, AdEvent event, const std::string& message = {});

}  // namespace motolane
