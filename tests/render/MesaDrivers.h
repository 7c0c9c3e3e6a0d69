#pragma once

#include <dlfcn.h>

namespace motolane::testing {

// Mesa's EGL and software driver are unloaded when the last window closes,
// and the memory they still hold is then out of the leak checker's sight, so
// it reads as leaked. Loading them once for good before the first window
// keeps the sanitizer runs of the window tests honest about our own leaks.
inline void keepMesaDriversLoaded() {
    static const bool loaded = [] {
        for (const char* library :
             {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0"}) {
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        }
        return true;
    }();
    (void)loaded;
}

}  // namespace motolane::testing
