#include "game/traffic/raycasttrest.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Log.h"
#include "engine/services/NumberFormat.h"
#include "engine/services/Random.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/race/RaceGeometry.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"
#include "game/traffic/dontcross.h"
#include "game/traffic/trafficcarraycast.h"

namespace motolane {

// One lane mover: which flag starts it, whether no-crossing zones stop it, the
// indicator it blinks, which way it nudges, the bound of the nudge (compared in
// double precision, as the lane test's constants are), its log line and the
// lane it snaps onto.
struct raycasttrest::Mover {
    const char* name;
    bool raycasttrest::*flag;
    bool checksDontcros;
    const char* indicator;
    float direction;
    double bound;
    const char* log;
    float snap;
};

namespace {

struct LaneSpot {
    double bound;
    float x;
};

constexpr LaneSpot lane(std::size_t i) { return {RaceGeometry::laneBounds[i], RaceGeometry::lanes[i]}; }

}  // namespace

const raycasttrest::Mover raycasttrest::movers[6] = {
    {"left", &raycasttrest::moveleft, true, ObjectName::yellowl, -1.0f, lane(0).bound, "moving left", lane(0).x},
    {"right", &raycasttrest::moveright, true, ObjectName::yellowr, 1.0f, lane(1).bound, "moving right", lane(1).x},
    {"left_Mover", &raycasttrest::mover_left, true, ObjectName::yellowl, -1.0f, lane(2).bound, "moving left 3.24",
     lane(2).x},
    {"right_Mover", &raycasttrest::mover_right, true, ObjectName::yellowr, 1.0f, lane(3).bound, "moving right 12.47",
     lane(3).x},
    {"mover_centerLL", &raycasttrest::mover_centerL, false, ObjectName::yellowl, -1.0f, lane(1).bound,
     "moving left 3.24", lane(1).x},
    {"mover_centerRR", &raycasttrest::mover_certerR, false, ObjectName::yellowr, 1.0f, lane(2).bound, nullptr,
     lane(2).x},
};

namespace {

// Counts a mover from its nudge to its end, also when it is cut short.
class InFlight {
public:
    InFlight(std::size_t& count, std::size_t& ofKind) : count_(count), ofKind_(ofKind) {
        ++count_;
        ++ofKind_;
    }
    ~InFlight() {
        --count_;
        --ofKind_;
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    std::size_t& count_;
    std::size_t& ofKind_;
};

// The lamp on the side the vehicle moves to, as the rider sees it: a vehicle
// turned to face the rider has its own left on the rider's right.
const char* indicatorFor(const GameObject& vehicle, const char* sideOfMove) {
    if (vehicle.transform().forward().z >= 0.0f) return sideOfMove;
    return std::string_view(sideOfMove) == ObjectName::yellowl ? ObjectName::yellowr : ObjectName::yellowl;
}

}  // namespace

LaneFlags& raycasttrest::lanes() const { return gameState(*this).lanes; }

void raycasttrest::start() {
    sideraycast = runtime().findWithTag(Tag::hornLR);
    invokeRepeating([this] { resettriggerts(); }, 1.0f, 10.0f);
}

void raycasttrest::resettriggerts() {
    runtime().log().line("all triggers reset");
    keepCutGlides();
    lowerMoveFlags();
    statecheckerBoss = false;
}

void raycasttrest::carhorn() { lanes().carhorns = true; }

void raycasttrest::lowerMoveFlags() {
    moveright = moveleft = mover_right = mover_left = mover_centerL = mover_certerR = false;
}

bool raycasttrest::anyMoveFlag() const {
    return moveright || moveleft || mover_right || mover_left || mover_centerL || mover_certerR;
}

// Lowering a flag stops the nudges of a glide under way; without more, the
// first mover's snap would then close the rest of the move in one jump.
void raycasttrest::keepCutGlides() {
    GameObject* vehicle = currenttransform.get();
    if (vehicle == nullptr) return;
    for (std::size_t i = 0; i < std::size(movers); ++i) {
        const Mover& m = movers[i];
        if (!(this->*m.flag) || kindInFlight_[i] == 0 || kindNudged_[i].get() != vehicle) continue;
        cutGlides_.push_back({vehicle->handle(), m.direction, m.snap});
    }
}

void raycasttrest::finishCutGlides() {
    const float step = glideSpeed * runtime().deltaTime();
    std::erase_if(cutGlides_, [&](const CutGlide& glide) {
        GameObject* vehicle = glide.vehicle.get();
        if (vehicle == nullptr) return true;
        // A new move of the same vehicle is the movers' again.
        if (anyMoveFlag() && currenttransform.get() == vehicle) return true;
        const Vec3 p = vehicle->transform().position();
        if (p.x == glide.lane) return true;
        const float x = glide.direction < 0.0f ? std::max(p.x - step, glide.lane) : std::min(p.x + step, glide.lane);
        vehicle->transform().setPosition({x, p.y, p.z});
        return false;
    });
}

void raycasttrest::startSequence(const char* name, Routine routine) {
    Runtime& rt = runtime();
    if (starts_.admit(name, rt.preciseTime(), rt.frameCount())) startRoutine(name, std::move(routine));
}

void raycasttrest::update() {
    if (!cutGlides_.empty()) finishCutGlides();
    GameObject* parent = gameObject().parent();
    if (parent != nullptr && parent->compareTag(Tag::trafficCar)) {
        trafficcarhorns = true;
        startSequence("trafficAuto", trafficAuto());
    }
    if (currenttransform.get() == nullptr) {
        lowerMoveFlags();
        statecheckerBoss = false;
        GameObject* placeholder = runtime().findWithTag(Tag::empty);
        currenttransform = placeholder != nullptr ? placeholder->handle() : Handle<GameObject>{};
        return;
    }
    decide();
    if (statecheckerBoss) {
        runtime().log().line("horn off");
        startSequence("turnhornoff", turnhornoff());
    }
    startMovers();
    runtime().findAllWithTag(Tag::trafficCar, game);
    count_ = static_cast<int>(game.size());
    if (trafficcarhorns && hornRay(trafficcarhorns)) return;
    trafficcarhorns = false;
    if (lanes().carhorns) hornRay(lanes().carhorns);
}

// Keeps one move when two were decided at once, and notes that a move is on.
void raycasttrest::decide() {
    if (moveleft) {
        statecheckerBoss = true;
        if (mover_certerR) {
            runtime().log().line("both states true");
            const int r = runtime().random().range(1, 3);
            runtime().log().line("rand number" + std::to_string(r));
            (r == 2 ? moveleft : mover_certerR) = false;
        }
    } else if (moveright || mover_left || mover_right || mover_centerL || mover_certerR) {
        statecheckerBoss = true;
    }
    if (mover_right && mover_centerL) {
        const int r = runtime().random().range(1, 4);
        runtime().log().line("rand number" + std::to_string(r));
        (r == 1 ? mover_centerL : mover_right) = false;
    }
}

void raycasttrest::startMovers() {
    for (const Mover& m : movers) {
        if (!(this->*m.flag)) continue;
        if (m.flag == &raycasttrest::mover_centerL) runtime().log().line("new state mover certer to left");
        if (m.flag == &raycasttrest::mover_certerR) runtime().log().line("new state mover certer to right");
        startSequence(m.name, mover(m));
    }
}

// The ray of one horn flag: a vehicle met is processed and ends the frame
// step, anything else ends it with nothing changed, nothing met lowers the flag.
bool raycasttrest::hornRay(bool& flagOfRay) {
    const auto met = runtime().physics().raycast(transform().position(), {0.0f, 0.0f, 1.0f}, target_hieght);
    if (!met) {
        flagOfRay = false;
        return false;
    }
    if (met->gameObject->compareTag(Tag::trafficCar)) hit(*met->gameObject);
    return true;
}

bool raycasttrest::armSensors(GameObject& vehicle) const {
    struct Arm {
        const char* child;
        bool trafficcarraycast::*check;
    };
    for (const Arm& arm :
         {Arm{ObjectName::hornR, &trafficcarraycast::trafraycast},
          Arm{ObjectName::hornr, &trafficcarraycast::rightback}, Arm{ObjectName::hornL, &trafficcarraycast::left},
          Arm{ObjectName::hornl, &trafficcarraycast::leftback}}) {
        GameObject* child = vehicle.findChild(arm.child);
        auto* sensor = child != nullptr ? child->getComponent<trafficcarraycast>() : nullptr;
        if (sensor == nullptr) return false;
        sensor->*arm.check = true;
    }
    return true;
}

void raycasttrest::hit(GameObject& vehicle) {
    if (!armSensors(vehicle)) return;
    // Raised move flags describe the old target's move; carried over they
    // would glide the new one out of its lane towards the old one's.
    if (currenttransform.get() != &vehicle) lowerMoveFlags();
    currenttransform = vehicle.handle();
    LaneFlags& flags = lanes();
    if (!flags.trafraycast && !flags.rightback) {
        startSequence("wait1", wait1());
    } else {
        runtime().log().line("both right front and right back trigger are not false ");
        flags.trafraycast = flags.rightback = true;
    }
    if (!flags.m_left && !flags.leftback) {
        startSequence("wait1", wait1());
    } else {
        runtime().log().line("both left front and left back trigger are not false ");
        flags.m_left = flags.leftback = true;
    }
    runtime().log().line("car horn");
}

Routine raycasttrest::wait1() {
    co_await wait(0.2f);
    GameObject* vehicle = currenttransform.get();
    if (vehicle == nullptr) co_return;
    const std::string x = NumberFormat::general(vehicle->transform().position().x);
    const LaneFlags& flags = lanes();
    const bool leftFree = !flags.m_left && !flags.leftback;
    const bool rightFree = !flags.trafraycast && !flags.rightback;
    const auto& texts = RaceGeometry::laneTexts;
    if (leftFree && x == texts[1]) moveleft = true;
    if (rightFree && x == texts[0]) moveright = true;
    if (rightFree && x == texts[2]) mover_right = true;
    if (leftFree && x == texts[3]) mover_left = true;
    if (leftFree) {
        runtime().log().line("hahaha");
        if (x == texts[2]) mover_centerL = true;
    }
    if (rightFree && x == texts[1]) mover_certerR = true;
}

Routine raycasttrest::turnhornoff() {
    lanes().carhorns = false;
    co_await wait(10.0f);
    stopRoutines("turnhornoff");
    statecheckerBoss = false;
}

Routine raycasttrest::trafficAuto() {
    co_await wait(3.6f);
    gameObject().setActive(false);
}

Routine raycasttrest::mover(const Mover& move) {
    if (move.checksDontcros && lanes().dontcros) co_return;
    GameObject* vehicle = currenttransform.get();
    GameObject* lamp = vehicle != nullptr ? vehicle->findChild(indicatorFor(*vehicle, move.indicator)) : nullptr;
    auto* blinker = lamp != nullptr ? lamp->getComponent<AnimationPlayer>() : nullptr;
    if (blinker == nullptr) co_return;
    // Held weakly: the vehicle may be removed, or replaced as the target by a
    // second honk, before the snap; the snap is for this vehicle alone.
    const Handle<GameObject> moved = vehicle->handle();
    const Handle<AnimationPlayer> indicator = handleTo(*blinker);
    const double x = vehicle->transform().position().x;
    const bool nudged = move.direction < 0.0f ? x >= move.bound : x <= move.bound;
    if (nudged) {
        blinker->setEnabled(true);
        vehicle->transform().translate({move.direction * glideSpeed * runtime().deltaTime(), 0.0f, 0.0f}, Space::World);
        if (move.log != nullptr) runtime().log().line(move.log);
    }
    const auto kind = static_cast<std::size_t>(&move - movers);
    if (nudged) kindNudged_[kind] = moved;
    const InFlight counted(movers_, kindInFlight_[kind]);
    co_await wait(3.0f);
    GameObject* still = moved.get();
    if (still == nullptr) co_return;
    const Vec3 p = still->transform().position();
    still->transform().setPosition({move.snap, p.y, p.z});
    // The flag names a move of the current target: once another vehicle has
    // become the target, it is that vehicle's glide and stays up.
    if (currenttransform.get() == still) this->*move.flag = false;
    if (AnimationPlayer* off = indicator.get()) {
        off->setEnabled(false);
        for (Sprite* face : off->gameObject().getComponents<Sprite>()) face->setShown(false);
    }
}

}  // namespace motolane
