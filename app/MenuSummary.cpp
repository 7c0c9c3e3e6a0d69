/*
 * Reads the active scene's controllers and turns what they show into JSON. The controllers are
 * found by searching the runtime's objects for a component type, so the scene is told by which
 * controller exists: mainmenu for the menu, GamePlayController for the race. Shared flags come
 * from the game state instead and need no controller. Nothing here changes the game.
 */
#include "app/MenuSummary.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/RecordsScreen.h"
#include "game/frontend/mainmenu.h"
#include "game/race/GamePlayController.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

// Returns the first match in the runtime's object order, or null when no object has the component;
// callers take null to mean that another scene is loaded.
template <class Controller>
const Controller* controllerOf(Runtime& runtime) {
    for (GameObject* object : runtime.objects()) {
        if (const auto* found = object->getComponent<Controller>()) return found;
    }
    return nullptr;
}

// Gives positions in the list, not names: with entries 0 and 2 active and 1 hidden or null, the
// result is [0, 2]. Null entries keep their place, so the indexes still match the controller's own
// list.
nlohmann::json shown(const std::vector<GameObject*>& objects) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] != nullptr && objects[i]->activeInHierarchy()) out.push_back(i);
    }
    return out;
}

// A missing label becomes JSON null, which keeps it distinct from a label whose text is empty.
nlohmann::json textOf(const Text* label) { return label != nullptr ? nlohmann::json(label->text) : nlohmann::json(); }

// The first shown entry, or null.
nlohmann::json firstShown(const std::vector<GameObject*>& objects) {
    const nlohmann::json all = shown(objects);
    return all.empty() ? nlohmann::json() : all.front();
}

// The home screen's daily line and the records screen as shown: the title and each row's cells.
nlohmann::json recordsOf(const RecordsScreen& screen) {
    // Rows are listed whether or not the panel is shown; the "shown" value tells the two cases
    // apart.
    nlohmann::json rows = nlohmann::json::array();
    for (const RecordsScreen::Row& row : screen.table) {
        nlohmann::json cells = nlohmann::json::array();
        for (const Text* cell : row.cells) cells.push_back(textOf(cell));
        rows.push_back({{"cells", cells}, {"watch", row.watch != nullptr && row.watch->gameObject().activeSelf()}});
    }
    return {{"daily", textOf(screen.dailyDetail)},
            {"shown", screen.panel != nullptr && screen.panel->activeSelf()},
            {"title", textOf(screen.listTitle)},
            {"ghost", textOf(screen.ghostCaption)},
            {"rows", rows}};
}

}  // namespace

// Copies the race record's flags as they stand, under the names of their fields.
nlohmann::json MenuSummary::flags(Runtime& runtime) {
    const RaceRecord& race = gameState(runtime).race;
    return {{"single", race.single},
            {"twoway", race.twoway},
            {"timetrail", race.timetrail},
            {"timetrail100", race.timetrail100},
            {"policemode", race.policemode},
            {"garagetrigger", race.garagetrigger},
            {"mainmenu", race.mainmenu},
            {"backmenum", race.backmenum},
            {"trafficdensity", race.trafficdensity}};
}

// The menu controller is asked first, then the race one; a scene with neither gives an empty array
// rather than null.
nlohmann::json MenuSummary::panels(Runtime& runtime) {
    if (const auto* menu = controllerOf<mainmenu>(runtime)) return shown(menu->menues);
    if (const auto* race = controllerOf<GamePlayController>(runtime)) return shown(race->menues);
    return nlohmann::json::array();
}

nlohmann::json MenuSummary::ride(Runtime& runtime) {
    const GamePlayController* race = controllerOf<GamePlayController>(runtime);
    // The null pointer converts to JSON null, so a caller can tell "not in a race" from a race
    // with nothing chosen.
    if (race == nullptr) return nullptr;
    nlohmann::json out;
    out["environment"] = nullptr;
    // The loop does not stop at a match: if several environments are active, the last one in the
    // list is reported.
    for (const GameObject* environment : race->gameMode) {
        if (environment != nullptr && environment->activeSelf()) out["environment"] = environment->name();
    }
    out["bike"] = nullptr;
    for (std::size_t i = 0; i < race->playercar.size(); ++i) {
        // The null check on playerObj matters: without it an empty slot in playercar would equal
        // an unset playerObj and be reported as the bike ridden.
        if (race->playercar[i] == race->playerObj && race->playerObj != nullptr) out["bike"] = i;
    }
    return out;
}

// The garage values come from two places: the chosen index from the shared state, the bike shown
// from the scene's mesh objects. The two are reported separately, so a mismatch between them is
// visible.
nlohmann::json MenuSummary::menu(Runtime& runtime) {
    const mainmenu* menu = controllerOf<mainmenu>(runtime);
    if (menu == nullptr) return nullptr;
    nlohmann::json out;
    out["BIKEIndex"] = gameState(runtime).menu.BIKEIndex;
    out["bikeShown"] = firstShown(menu->BIKEMeshObjs);
    out["locationLocks"] = shown(menu->location_Lock);
    nlohmann::json playable = nlohmann::json::array();
    // Lists the indexes of the play buttons that can be pressed; whether a button is shown is not
    // looked at.
    for (std::size_t i = 0; i < menu->playbtn.size(); ++i) {
        if (menu->playbtn[i] != nullptr && menu->playbtn[i]->interactable) playable.push_back(i);
    }
    out["playableBikes"] = playable;
    out["texts"] = {{"totalscore", textOf(menu->totalscore)},
                    {"densitytext", textOf(menu->densitytext)},
                    {"policemode", textOf(menu->policemode)}};
    out["music"] = menu->policecar != nullptr && menu->policecar->isPlaying();
    // The key is left out altogether when the scene has no RecordsScreen.
    if (const auto* records = controllerOf<RecordsScreen>(runtime)) out["records"] = recordsOf(*records);
    return out;
}

}  // namespace motolane
