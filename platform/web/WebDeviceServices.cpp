#include "platform/web/WebDeviceServices.h"

#include <emscripten.h>

namespace motolane {

namespace {

// clang-format off
EM_JS(int, browserOnline, (), { return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0; });
// clang-format on

// With noopener the browser hands back no window, so there is nothing to check.
// clang-format off
EM_JS(void, browserOpen, (const char* addressText), {
    window.open(UTF8ToString(addressText), "_blank", "noopener,noreferrer");
});
// clang-format on

// The lock is let go by the browser when the tab is hidden; the page takes it
// again when the tab comes back (see the page's script).
// clang-format off
EM_JS(void, browserKeepScreenOn, (int on), {
    Module["keepScreenOn"] = on !== 0;
    if (typeof Module["applyWakeLock"] === "function") Module["applyWakeLock"]();
});
// clang-format on

// clang-format off
EM_JS(void, browserGameEnded, (), {
    if (typeof Module["onGameEnded"] === "function") Module["onGameEnded"]();
});
// clang-format on

}  // namespace

bool WebDeviceServices::internetReachable() const { return browserOnline() != 0; }

void WebDeviceServices::setScreenSleep(ScreenSleep mode) {
    screenSleep_ = mode;
    browserKeepScreenOn(mode == ScreenSleep::Never ? 1 : 0);
}

void WebDeviceServices::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    browserGameEnded();
}

bool WebDeviceServices::launchAddress(const std::string& address) {
    browserOpen(address.c_str());
    return true;
}

namespace {

// clang-format off
EM_JS(void, browserVibrate, (int milliseconds), {
    try {
        if (navigator.vibrate) navigator.vibrate(milliseconds);
    } catch (e) {
    }
});
// clang-format on

}  // namespace

void WebDeviceServices::vibrate(int milliseconds) { browserVibrate(milliseconds); }

}  // namespace motolane
