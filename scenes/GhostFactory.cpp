/*
 * Decides whether this ride gets a ghost and, if so, builds the ghost bike and its gap line. The
 * checks run first and return null before any object is made, so a ride without a ghost leaves
 * nothing behind in the scene.
 */
#include "scenes/GhostFactory.h"

#include <string>

#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/GhostRider.h"
#include "game/records/GhostSetting.h"
#include "game/records/RecordStore.h"
#include "game/records/RideWords.h"
#include "game/state/GameState.h"
#include "scenes/BikeFactory.h"
#include "scenes/UiFactory.h"

namespace motolane {

namespace {

// The ride to race: the day's best in a daily ride, else the best of the mode and location.
std::optional<RideRecord> bestRide(GameState& state, PreferenceStore& prefs) {
    // Dereferences the store unchecked, so build() has to rule out a null store before calling
    // this.
    RecordStore& store = *state.records.store;
    if (state.records.daily) return store.dailyBest(state.records.today.text());
    // A police ride is looked up under "city" whatever location is stored in the preferences. In
    // other modes the stored value decides.
    const std::string mode = RideWords::modeOf(state.race, prefs.getInt(PreferenceKeys::carno));
    const std::string location =
        mode == "police" ? "city" : RideWords::locationOf(prefs.getString(PreferenceKeys::mode));
    const auto best = store.best(mode, location);
    if (best.empty()) return std::nullopt;
    return best.front();
}

}  // namespace

GhostRider* GhostFactory::build(Runtime& runtime, int bikeLook) {
    GameState& state = gameState(runtime);
    PreferenceStore& prefs = runtime.services().prefs();
    if (state.records.store == nullptr || !state.records.ghostFrom || !GhostSetting::shown(prefs)) {
        return nullptr;
    }
    const std::optional<RideRecord> best = bestRide(state, prefs);
    if (!best || best->replay.empty()) return nullptr;
    std::string why;
    std::unique_ptr<GhostSource> source = state.records.ghostFrom(*best, why);
    if (!source) {
        // The flag lives in the game state, not here, so the reason is logged once and not again
        // on each later build that shares that state.
        if (!state.records.noGhostSaid) runtime.log().line("no ghost: " + why);
        state.records.noGhostSaid = true;
        return nullptr;
    }
    // Opened before the first object is created, so that the bike, the canvas and the label all
    // fall inside it.
    PresentationScope dressing(runtime);
    GameObject& ghost = runtime.createObject("ghost");
    auto& rider = ghost.addComponent<GhostRider>();
    rider.source = std::move(source);
    rider.model = &BikeFactory::ghostModel(runtime, ghost, bikeLook);
    // The model starts hidden and is handed to the rider component, while the ghost object that
    // carries the component stays active.
    rider.model->setActive(false);
    UiFactory ui(runtime);
    GameObject& canvas = ui.canvas("ghost canvas", 1);
    Image& backing = ui.panel(canvas, "ghost gap panel",
                              RectLayout::anchored({0.5f, 1.0f}, {0.0f, -84.0f}, {380.0f, 44.0f}, {0.5f, 1.0f}),
                              {0.05f, 0.08f, 0.14f, 0.72f});
    backing.sprite = "rounded";
    backing.raycastTarget = false;
    rider.gapPanel = &backing.gameObject();
    rider.gapText = &ui.label(backing.gameObject(), "ghost gap", RectLayout::stretched(), "GHOST", 24,
                              TextAlignment::MiddleCentre, {0.70f, 0.88f, 1.0f, 1.0f});
    return &rider;
}

}  // namespace motolane
