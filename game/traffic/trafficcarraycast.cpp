#include "game/traffic/trafficcarraycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Log.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// A short wait, then one side flag falls.
Routine lowerAfterWait(GameState& state, bool LaneFlags::*flag) {
    co_await wait(0.01f);
    state.lanes.*flag = false;
}

// The four checks in the order they run: which arming flag, which way the ray
// looks, what is logged, which side flag is written and by which sequence cleared.
struct Check {
    bool trafficcarraycast::*armed;
    Vec3 direction;
    const char* firstLog;
    const char* vehicleLog;
    const char* emptyLog;
    bool LaneFlags::*flag;
    const char* sequence;
};

constexpr Vec3 worldRight{1.0f, 0.0f, 0.0f};
constexpr Vec3 worldLeft{-1.0f, 0.0f, 0.0f};

const Check checks[] = {
    {&trafficcarraycast::trafraycast, worldRight, nullptr, "Here is car right side", "Here is No car right side",
     &LaneFlags::trafraycast, "rightf"},
    {&trafficcarraycast::rightback, worldRight, nullptr, "Here is car in Right back Trigger",
     "Here is No car right back side", &LaneFlags::rightback, "rightb"},
    {&trafficcarraycast::left, worldLeft, "do stuck", "Here is car on Left front Side",
     "Here is NO car Left front Side", &LaneFlags::m_left, "leftside"},
    {&trafficcarraycast::leftback, worldLeft, "do stuck", "Here is car on Left back Side",
     "Here is NO car Left back Side", &LaneFlags::leftback, "leftb"},
};

}  // namespace

trafficcarraycast::Seen trafficcarraycast::look(Vec3 direction) const {
    // The sensor sits just inside its own vehicle, so the ray leaves its own
    // body and close-call zone out whichever way the vehicle faces.
    const auto hit = runtime().physics().raycast(transform().position(), direction, lookLength);
    if (!hit) return Seen::Nothing;
    return hit->gameObject->compareTag(Tag::trafficCar) ? Seen::Vehicle : Seen::SomethingElse;
}

void trafficcarraycast::clearLater(const char* sequence, bool LaneFlags::*flag) {
    Runtime& rt = runtime();
    if (!starts_.admit(sequence, rt.preciseTime(), rt.frameCount())) return;
    startRoutine(sequence, lowerAfterWait(gameState(*this), flag));
}

void trafficcarraycast::update() {
    // Most frames no check is armed: the game state is looked up only for one.
    LaneFlags* lanes = nullptr;
    for (const Check& check : checks) {
        if (!(this->*check.armed)) continue;
        if (lanes == nullptr) lanes = &gameState(*this).lanes;
        if (check.firstLog != nullptr) runtime().log().line(check.firstLog);
        const Seen seen = look(check.direction);
        if (seen == Seen::Vehicle) {
            runtime().log().line(check.vehicleLog);
            lanes->*check.flag = true;
        } else if (seen == Seen::Nothing) {
            runtime().log().line(check.emptyLog);
            clearLater(check.sequence, check.flag);
        }
        this->*check.armed = false;
    }
}

}  // namespace motolane
