/*
 * Turns an ad event into at most one callback; a failed load leaves the switch because its handler
 * also needs the message.
 */
#include "engine/ads/AdEventHandlers.h"

namespace motolane {

namespace {

// Taking the handler by value makes the copy; a reference would leave the callback running inside
// storage it may free.
void runCopy(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

void deliverAdEvent(const AdEventHandlers& handlers, AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded: return runCopy(handlers.loaded);
        case AdEvent::Opened: return runCopy(handlers.opened);
        case AdEvent::Closed: return runCopy(handlers.closed);
        case AdEvent::LeftApplication: return runCopy(handlers.leftApplication);
        case AdEvent::FailedToLoad: break;
    }
    auto failed = handlers.failedToLoad;
    // The message, too, may live in the ad the handler destroys.
    const std::string ownMessage = message;
    if (failed) failed(ownMessage);
}

}  // namespace motolane
