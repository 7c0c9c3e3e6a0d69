/*
 * Gathers the shared lane flags and the state of the raycasttrest component into one JSON object
 * for the run's summary. It reads the game state first, then looks up the object tagged hornLR and
 * asks its component for the rest. The runtime needs a session before the flags can be read.
 */
#include "app/LaneSummary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "game/traffic/raycasttrest.h"

namespace motolane {

// The horn and side flags, and the active lane-change driver: its target, move
// flags, movers in flight and routines waiting.
nlohmann::json LaneSummary::of(Runtime& runtime) {
    nlohmann::json out;
    // Without a session the result stays JSON null, not an empty object, and gameState is not
    // called.
    if (runtime.services().session() == nullptr) return out;
    const LaneFlags& flags = gameState(runtime).lanes;
    out["carhorns"] = flags.carhorns;
    out["trafraycast"] = flags.trafraycast;
    out["rightback"] = flags.rightback;
    out["m_left"] = flags.m_left;
    out["leftback"] = flags.leftback;
    out["dontcros"] = flags.dontcros;
    GameObject* holder = runtime.findWithTag(Tag::hornLR);
    const auto* driver = holder != nullptr ? holder->getComponent<raycasttrest>() : nullptr;
    // A missing tagged object and one without the component end the same way: the flags are kept
    // and driver is null.
    if (driver == nullptr) {
        out["driver"] = nullptr;
        return out;
    }
    nlohmann::json d;
    // There may be no current target; it is then written as null, so the key is present either
    // way.
    const GameObject* target = driver->currenttransform.get();
    d["target"] =
        target != nullptr
            ? nlohmann::json{{"name", target->name()}, {"tag", target->tag()}, {"x", target->transform().position().x}}
            : nlohmann::json();
    d["moveflags"] = {{"moveleft", driver->moveleft},           {"moveright", driver->moveright},
                      {"mover_left", driver->mover_left},       {"mover_right", driver->mover_right},
                      {"mover_centerL", driver->mover_centerL}, {"mover_certerR", driver->mover_certerR}};
    d["statecheckerBoss"] = driver->statecheckerBoss;
    d["movers"] = driver->runningMovers();
    d["routines"] = driver->runningRoutines();
    out["driver"] = d;
    return out;
}

}  // namespace motolane
