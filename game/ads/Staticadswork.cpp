#include "game/ads/Staticadswork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"

namespace motolane {

namespace {

void setShown(GameObject* entry, bool shown) {
    if (entry != nullptr) entry->setActive(shown);
}

}  // namespace

void Staticadswork::onEnable() { startRoutine("StaticAdsData", StaticAdsData()); }

void Staticadswork::onDisable() {
    setShown(promoEntry4, false);
    setShown(promoEntry1, false);
    setShown(promoEntry2, true);
    setShown(promoEntry3, false);
}

Routine Staticadswork::StaticAdsData() {
    // Round after round while the panel is active: the same as the routine
    // starting itself again at its end, which clang takes for endless recursion.
    for (;;) {
        co_await wait(entrySeconds);
        showOnly(promoEntry4);
        co_await wait(entrySeconds);
        showOnly(promoEntry1);
        co_await wait(entrySeconds);
        showOnly(promoEntry2);
        co_await wait(entrySeconds);
        showOnly(promoEntry3);
    }
}

void Staticadswork::showOnly(GameObject* entry) {
    for (GameObject* each : {promoEntry1, promoEntry2, promoEntry3, promoEntry4}) setShown(each, each == entry);
}

void Staticadswork::open(const std::string& address) {
    if (address.empty()) return;
    runtime().services().device().openAddress(address);
}

}  // namespace motolane
