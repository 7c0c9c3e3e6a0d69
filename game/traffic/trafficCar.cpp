/*
 * Moves a traffic vehicle straight ahead at each fixed step and removes it after a bump with other
 * traffic, a hit by the rider, or once it is out of view behind the rider. The steps read speed
 * and wheelTurnSpeed afresh, so StopCar halts the car just by zeroing both. A hit by the rider
 * also reaches out to the bike and the shared game state.
 */
#include "game/traffic/trafficCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

trafficCar::trafficCar() {
    answer(Message::StopCar, [this] { StopCar(); });
}

void trafficCar::start() { thisTrans_ = &transform(); }

void trafficCar::fixedUpdate() {
    const float step = runtime().deltaTime();
    transform().translate({0.0f, 0.0f, speed * step}, Space::Self);
    for (Transform* wheel : wheelObjs) {
        if (wheel != nullptr) wheel->rotate({2.0f * wheelTurnSpeed * step, 0.0f, 0.0f}, Space::Self);
    }
}

void trafficCar::onCollisionEnter(const Collision& collision) {
    // A substring match, so a longer tag that contains this one counts as traffic too.
    if (collision.gameObject != nullptr && collision.gameObject->tag().find(Tag::trafficCar) != std::string::npos) {
        runtime().destroy(gameObject());
        runtime().log().line("speed nomalized");
        speed = 60.0f;
        runtime().log().line("collosion car destroyed");
    }
    // The tag is read from the rigidbody's object, so a collider on a child of the bike still
    // counts as the bike.
    GameObject* otherBodyObject = collision.rigidbody != nullptr ? &collision.rigidbody->gameObject() : nullptr;
    if (otherBodyObject == nullptr || otherBodyObject->tag() != Tag::Player) return;
    GameObject* bikeObject = runtime().find(ObjectName::small_truck);
    auto* bike = bikeObject != nullptr ? bikeObject->getComponent<playerBIKEControl>() : nullptr;
    if (bike == nullptr) return;
    bike->carSpeed = 0.0f;
    gameState(*this).bike.carcrashtime = true;
    runtime().log().line("collosion car destroyed");
    runtime().destroy(gameObject(), 0.4f);
}

void trafficCar::onTriggerEnter(Collider& other) {
    if (other.gameObject().tag() == Tag::Player && gameObject().tag() == Tag::trafficcar)
        runtime().log().line("collosion car destroyed");
}

void trafficCar::becameInvisible() {
    runtime().log().line("traffic is invisible");
    // Only z is compared: with the rider at 100, a car at 90 goes, while one at 110 stays, as it
    // may come into view again.
    if (gameState(*this).bike.thisPosition.z > transform().position().z) runtime().destroy(gameObject(), 1.0f);
}

void trafficCar::StopCar() {
    wheelTurnSpeed = 0.0f;
    speed = 0.0f;
}

}  // namespace motolane
