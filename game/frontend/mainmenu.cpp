/*
 * Drives the menu scene. A button's name enters through btn, which offers it to the settings,
 * unlock, panel and mode handlers until one of them claims it. The handlers switch entries of
 * `menues` and write the player's choices to the preferences and the race record, and an open
 * location or the police mode then loads the next scene. Meanwhile update re-reads the preferences
 * every frame and brings the switches, padlocks and coin total in line with them, so a purchase
 * that lands late still shows without a separate redraw.
 */
#include "game/frontend/mainmenu.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/frontend/MenuLists.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RideChoice.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// The paid locations: the button that unlocks each, and the button that rides there.
struct PaidLocation {
    std::string_view unlockButton;
    std::string_view location;
};
// Row order carries meaning: row i belongs to location i + 1, both for its preference key and for
// its price. "sno" is row 1, so it unlocks location(2) for locationPrices[1], which is 15000.
// Moving a row would change what its button sells.
constexpr std::array<PaidLocation, 4> paidLocations{{
    {"des", PreferenceKeys::desert},
    {"sno", PreferenceKeys::snow},
    {"aut", PreferenceKeys::autum},
    {"rai", PreferenceKeys::water},
}};

// Panels of `menues`, by the fixed indexes the buttons switch.
using namespace MenuPanel;

// An index outside the list or a null entry is skipped, so callers can pass fixed panel numbers
// without checking what the scene filled in.
void setShown(const std::vector<GameObject*>& objects, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (GameObject* object = objects[static_cast<std::size_t>(index)]) object->setActive(shown);
}

}  // namespace

void mainmenu::start() {
    GameState& state = gameState(*this);
    // A request left in the race record opens the garage by the same path as its button. It is
    // cleared here so that the next menu start does not open the garage again.
    if (state.race.garagetrigger) {
        btn(ButtonName::garage);
        state.race.garagetrigger = false;
    }
    PreferenceStore& prefs = runtime().services().prefs();
    // The sound and music switches, "carno" 0, and the flags of a menu start.
    RideChoice::menuStart(prefs, state.race);
    runtime().services().device().setScreenSleep(ScreenSleep::Never);
    runtime().setTimeScale(1.0f);
    resetBikeChoice();
    // A player's "off" starts the menu silent.
    if (policecar != nullptr && prefs.getString(PreferenceKeys::music) == PreferenceKeys::on) {
        policecar->play();
    }
}

void mainmenu::onDisable() {
    // The ads manager may be absent, in which case there is no banner to hide.
    if (AdsManager* ads = AdsManager::instance(*this)) ads->HideBannerTopRight();
}

void mainmenu::show(int index, bool shown) { setShown(menues, index, shown); }

// Only the exact stored text for "on" lets the click play; any other text keeps the menu silent,
// as does an object without an audio source.
void mainmenu::clickSound() {
    PreferenceStore& prefs = runtime().services().prefs();
    if (prefs.getString(PreferenceKeys::sound) != PreferenceKeys::on) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->play();
}

void mainmenu::overlay() { startRoutine("loadpanel", loadpanel()); }

// Raises the loading cover for one second and takes it down again. The wait suspends only this
// routine, so the caller goes on switching panels in the meantime.
Routine mainmenu::loadpanel() {
    show(loading, true);
    co_await wait(1.0f);
    show(loading, false);
}

// Goes by position in the scene order, so a scene inserted right after the menu would change where
// both the locations and the police mode lead.
void mainmenu::nextScene() { runtime().scenes().load(runtime().scenes().activeIndex() + 1); }

// A handler returns true once it recognises the name, even if it then refuses the action, as with
// a locked location. That ends the search, so later handlers see only names that nobody has
// claimed.
void mainmenu::btn(const std::string& btn) {
    // Each name selects at most one row; unknown names ("rewardedad") do nothing.
    if (handleSettings(btn)) return;
    if (handleUnlocks(btn)) return;
    if (handlePanels(btn)) return;
    handleModes(btn);
}

bool mainmenu::handleSettings(const std::string& name) {
    PreferenceStore& prefs = runtime().services().prefs();
    if (name == "quit") {
        clickSound();
        show(quitPanel, true);
    } else if (name == "no") {
        clickSound();
        show(quitPanel, false);
    } else if (name == "yes") {
        clickSound();
        runtime().services().device().quit();
    } else if (name == "soundon" || name == "soundoff") {
        setSound(name == "soundon");
    } else if (name == "musicon" || name == "musicoff") {
        setMusic(name == "musicon");
    } else if (name == "setback") {
        show(home, true);
        show(settingsPanel, false);
    } else if (name == "setting") {
        clickSound();
        show(settingsPanel, true);
    } else if (name == "okay") {
        show(notice, false);
    } else if (name == "more" || name == "rate") {
        runtime().services().device().openAddress(name == "more" ? developerPageAddress : ratePageAddress);
    } else if (name == "unlocklocation") {
        // Marks as many locations as there are padlocks, counting from 1 as the keys do, and takes
        // no coins. The padlocks themselves come off in refreshLocks.
        for (std::size_t k = 1; k <= location_Lock.size(); ++k)
            prefs.setInt(PreferenceKeys::location(static_cast<int>(k)), 1);
    } else {
        return false;
    }
    return true;
}

// The marks change here at once; refreshSettings derives the same marks from the stored text on
// every frame, so both must use the same rule.
void mainmenu::setSound(bool on) {
    PreferenceStore& prefs = runtime().services().prefs();
    prefs.setString(PreferenceKeys::sound, on ? PreferenceKeys::on : PreferenceKeys::off);
    show(soundOnMark, on);
    show(soundOffMark, !on);
}

void mainmenu::setMusic(bool on) {
    PreferenceStore& prefs = runtime().services().prefs();
    prefs.setString(PreferenceKeys::music, on ? PreferenceKeys::on : PreferenceKeys::off);
    show(musicOnMark, on);
    show(musicOnMark2, on);
    show(musicOffMark, !on);
    if (policecar == nullptr) return;
    policecar->setPlayOnAwake(on);
    // The switch is heard at once, not only at the next visit of the menu.
    if (!on) {
        policecar->stop();
    } else if (!policecar->isPlaying()) {
        // Skipped while the track is already playing, so a repeated "on" leaves it undisturbed.
        policecar->play();
    }
}

bool mainmenu::handleUnlocks(const std::string& name) {
    for (std::size_t i = 0; i < paidLocations.size(); ++i) {
        if (name != paidLocations[i].unlockButton) continue;
        clickSound();
        unlockLocation(static_cast<int>(i) + 1);
        return true;
    }
    // Bike 1 has no price, so the names run from 2 to 14, exactly the range that bikePrices
    // covers.
    for (int n = 2; n <= 14; ++n) {
        if (name != PreferenceKeys::bike(n)) continue;
        unlockBike(n);
        return true;
    }
    return false;
}

// One step of the store: another copy of the game buying at the same moment
// cannot spend the same coins, and a kill leaves the purchase whole or not made.
Purchase mainmenu::unlock(const std::string& key, int price) {
    return Currency::buy(runtime().services().prefs(), key, price);
}

void mainmenu::unlockLocation(int k) {
    const std::string key = PreferenceKeys::location(k);
    PreferenceStore& prefs = runtime().services().prefs();
    // Paid once: a second tap, even in the same frame, charges nothing.
    if (prefs.getInt(key) == 1) return;
    // A purchase kept for a busy file shows once it lands (refreshLocks).
    const Purchase purchase = unlock(key, locationPrices[k - 1]);
    // Only these two results change the screen here: a purchase takes the padlock off at once, and
    // too few coins raises the notice.
    if (purchase == Purchase::Bought) {
        setShown(location_Lock, k - 1, false);
    } else if (purchase == Purchase::TooFewCoins) {
        show(notice, true);
    }
}

// Prices start at bike 2, hence the index n - 2: bike 2 costs bikePrices[0], 5000, and bike 14
// costs bikePrices[12], 150000. The lock images are left to refreshBikeLocks, which hides them
// once the key reads 1.
void mainmenu::unlockBike(int n) {
    const std::string key = PreferenceKeys::bike(n);
    PreferenceStore& prefs = runtime().services().prefs();
    if (prefs.getInt(key) == 1) return;
    if (n <= 6) clickSound();
    const Purchase purchase = unlock(key, bikePrices[n - 2]);
    if (purchase == Purchase::TooFewCoins || n >= 10) show(notice, true);
}

bool mainmenu::handlePanels(const std::string& name) {
    if (name == ButtonName::garage) {
        clickSound();
        resetBikeChoice();
        overlay();
        show(home, false);
        show(garagePanel, true);
        show(stage, true);
        show(home, false);
        gameState(*this).race.mainmenu = false;
    } else if (name == "mode") {
        clickSound();
        overlay();
        show(modePanel, true);
        show(garagePanel, false);
        show(stage, false);
        show(home, false);
    } else if (name == "back") {
        clickSound();
        show(home, true);
        // The loading cover is among the panels hidden here, so overlay comes after the loop; the
        // other way round, the loop could switch off the cover that overlay raises.
        for (int panel : {loading, locationPanel, modePanel, garagePanel}) show(panel, false);
        overlay();
    } else if (name == "backmode") {
        clickSound();
        show(garagePanel, true);
        show(stage, true);
        for (int panel : {loading, locationPanel, modePanel, home}) show(panel, false);
        overlay();
    } else if (name == "backlocation" || name == "freerride") {
        clickSound();
        show(modePanel, true);
        // Both names lead back to the mode panel, but "freerride" must also close the panel that
        // the time-trial button opened over it.
        if (name == "freerride") show(freeRidePanel, false);
        for (int panel : {loading, locationPanel, garagePanel, stage, home}) show(panel, false);
        overlay();
    } else {
        return chooseLocation(name);
    }
    return true;
}

bool mainmenu::chooseLocation(const std::string& name) {
    PreferenceStore& prefs = runtime().services().prefs();
    // Two answers are kept apart: `known` says the name is a location, `open` says it may be
    // ridden. Grass needs no purchase; the others need their key at 1. A locked location is still
    // known, so it returns true and btn does not pass it on to the modes.
    bool known = name == PreferenceKeys::grass;
    bool open = known;
    for (std::size_t i = 0; i < paidLocations.size(); ++i) {
        if (name != paidLocations[i].location) continue;
        known = true;
        open = prefs.getInt(PreferenceKeys::location(static_cast<int>(i) + 1)) == 1;
    }
    if (!known) return false;
    // A locked location is not reached by any way round its padlock.
    if (!open) return true;
    clickSound();
    // The ride picks its environment from the preferences, so the choice is recorded before the
    // next scene is requested.
    RideChoice::locationButton(name, prefs);
    overlay();
    nextScene();
    show(loading, true);
    for (int panel : {locationPanel, modePanel, garagePanel, stage, home}) show(panel, false);
    return true;
}

// Three time-trial names share one log line, but the name itself is passed on, because chooseMode
// opens different panels for them.
bool mainmenu::handleModes(const std::string& name) {
    if (name == ButtonName::single) {
        chooseMode(name, "singleeeeeeeeeee");
    } else if (name == ButtonName::twoway) {
        chooseMode(name, "multiple");
    } else if (name == ButtonName::timetrail || name == ButtonName::timetrailok || name == ButtonName::timetrail100) {
        chooseMode(name, "timetrail");
    } else if (name == ButtonName::policemode) {
        chooseMode(name, "police mode");
    } else {
        return false;
    }
    return true;
}

void mainmenu::chooseMode(const std::string& name, const char* logLine) {
    runtime().log().line(logLine);
    PreferenceStore& prefs = runtime().services().prefs();
    RideChoice::modeButton(name, prefs, gameState(*this).race);
    clickSound();
    overlay();
    // The police mode offers no choice of location, so it loads the next scene at once and leaves
    // the panels as they are.
    if (name == ButtonName::policemode) {
        nextScene();
        return;
    }
    // The plain time-trial button stops at freeRidePanel first; timetrailok and timetrail100 go on
    // to the locations, and timetrailok closes that panel on its way.
    if (name == ButtonName::timetrail) {
        show(freeRidePanel, true);
    } else {
        show(locationPanel, true);
        if (name == ButtonName::timetrailok) show(freeRidePanel, false);
    }
    for (int panel : {modePanel, garagePanel, stage, home}) show(panel, false);
}

void mainmenu::update() {
    refreshSettings();
    refreshLocks();
    refreshBikeLocks();
    refreshTexts();
}

void mainmenu::refreshSettings() {
    PreferenceStore& prefs = runtime().services().prefs();
    // Exactly one of each pair shows, whatever the stored text.
    const bool music = prefs.getString(PreferenceKeys::music) == PreferenceKeys::on;
    if (policecar != nullptr) policecar->setPlayOnAwake(music);
    show(musicOnMark, music);
    show(musicOnMark2, music);
    show(musicOffMark, !music);
    const bool sound = prefs.getString(PreferenceKeys::sound) == PreferenceKeys::on;
    show(soundOnMark, sound);
    show(soundOffMark, !sound);
}

// Padlocks are only taken off here, never put back, so the scene has to start with them showing.
void mainmenu::refreshLocks() {
    PreferenceStore& prefs = runtime().services().prefs();
    for (std::size_t k = 1; k <= location_Lock.size(); ++k) {
        if (prefs.getInt(PreferenceKeys::location(static_cast<int>(k))) == 1)
            setShown(location_Lock, static_cast<int>(k) - 1, false);
    }
}

void mainmenu::refreshTexts() {
    if (trafficdensity != nullptr) {
        const float v = trafficdensity->value();
        // The label drops the fraction while the race record keeps it: a slider at 49.9 reads "%
        // 49", and the race still gets 49.9, just under its step at 50.
        if (densitytext != nullptr) densitytext->text = "% " + std::to_string(static_cast<int>(std::trunc(v)));
        gameState(*this).race.trafficdensity = v;
    }
    PreferenceStore& prefs = runtime().services().prefs();
    // Despite its name, this key holds the coin balance that purchases draw on, not the score of
    // one ride.
    if (totalscore != nullptr) totalscore->text = std::to_string(prefs.getInt(PreferenceKeys::lastscore));
}

}  // namespace motolane
