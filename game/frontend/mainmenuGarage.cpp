#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/frontend/mainmenu.h"
#include "game/race/PreferenceKeys.h"
#include "game/state/GameState.h"

// The garage of the main menu: browsing the bikes and showing which are bought.
namespace motolane {

namespace {

void setShown(const std::vector<GameObject*>& objects, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (GameObject* object = objects[static_cast<std::size_t>(index)]) object->setActive(shown);
}

}  // namespace

void mainmenu::showNextBIKE() {
    clickSound();
    int& index = gameState(*this).menu.BIKEIndex;
    ++index;
    // Before the wrap: past the last bike this is the count, which the race reads as bike 0.
    PreferenceStore& prefs = runtime().services().prefs();
    prefs.setInt(PreferenceKeys::carno, index);
    runtime().log().line("bike index is " + std::to_string(prefs.getInt(PreferenceKeys::carno)));
    const int count = static_cast<int>(BIKEMeshObjs.size());
    if (index > count - 1) index = 0;
    showBike(index, false);
}

void mainmenu::showPreviousBIKE() {
    clickSound();
    int& index = gameState(*this).menu.BIKEIndex;
    --index;
    // Before the wrap: back from bike 0 this is -1, which the race reads as the last bike.
    PreferenceStore& prefs = runtime().services().prefs();
    prefs.setInt(PreferenceKeys::carno, index);
    runtime().log().line("bike index is " + std::to_string(prefs.getInt(PreferenceKeys::carno)));
    const int count = static_cast<int>(BIKEMeshObjs.size());
    if (index < 0) index = count - 1;
    showBike(index, true);
}

void mainmenu::showBike(int index, bool meshFirst) {
    const int count = static_cast<int>(BIKEMeshObjs.size());
    for (int j = 0; j < count; ++j) {
        for (const auto* list : {&BIKEMeshObjs, &bike_info, &bike_dots, &car_lock, &car_locimg, &playbtns}) {
            setShown(*list, j, false);
        }
    }
    if (index < 0 || index >= count) return;
    if (meshFirst) setShown(BIKEMeshObjs, index, true);
    setShown(bike_info, index, true);
    setShown(bike_dots, index, true);
    if (!meshFirst) setShown(BIKEMeshObjs, index, true);
    // Shown for every bike; the lock display takes them off a bought one.
    setShown(car_lock, index, true);
    setShown(car_locimg, index, true);
    setShown(playbtns, index, true);
}

void mainmenu::resetBikeChoice() {
    runtime().services().prefs().setInt(PreferenceKeys::carno, 0);
    // The bike on the stage is the bike the race will start.
    gameState(*this).menu.BIKEIndex = 0;
    showBike(0, false);
}

void mainmenu::refreshBikeLocks() {
    PreferenceStore& prefs = runtime().services().prefs();
    for (std::size_t n = 1; n <= playbtn.size(); ++n) {
        if (prefs.getInt(PreferenceKeys::bike(static_cast<int>(n))) != 1) continue;
        runtime().log().line("car");
        if (Button* play = playbtn[n - 1]) play->interactable = true;
        setShown(car_lock, static_cast<int>(n) - 1, false);
        setShown(car_locimg, static_cast<int>(n) - 1, false);
    }
}

}  // namespace motolane
