/*
 * Saves the ads choice as a text preference and reads it back every frame, so the marks follow the
 * stored value rather than the last press.
 */
#include "game/ads/AdsSettingSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPreferences.h"

namespace motolane {

void AdsSettingSwitch::update() {
    const bool on = adsOn();
    if (onMark != nullptr) onMark->setActive(on);
    if (offMark != nullptr) offMark->setActive(!on);
}

// Turning ads on only saves the setting; no banner is brought back here.
void AdsSettingSwitch::SetAds(bool on) {
    PreferenceStore& prefs = runtime().services().prefs();
    prefs.setString(AdsPreferences::ads, on ? AdsPreferences::on : AdsPreferences::off);
    // Off means off at once, not from the next screen on.
    if (AdsManager* ads = AdsManager::instance(*this); ads != nullptr && !on) ads->hideEveryBanner();
}

// Only the exact text "off" counts as off.
bool AdsSettingSwitch::adsOn() const {
    PreferenceStore& prefs = runtime().services().prefs();
    return prefs.getString(AdsPreferences::ads) != AdsPreferences::off;
}

}  // namespace motolane
