/*
 * Turns physics contacts into sounds, points, shared events and the end of the ride. Entering a
 * trigger handles walls and pickups, leaving one may score a close call, and a collision with
 * traffic stops the bike and sets Playerdead, which update and RiderTumble act on. The handlers
 * share trigcall, a lock that holds back close-call scoring for a while after a contact.
 */
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/race/PreferenceKeys.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

// The bike's contacts: close calls, walls, pickups, removal triggers and the
// crash into traffic.
namespace motolane {

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// clip is an index into closecall, so the order of the sounds there decides which one goes with
// which points.
struct Award {
    int clip;
    int points;
};

// Three equally likely outcomes of a close call, for a car and for a truck.
constexpr std::array<Award, 3> carAwards{{{2, 50}, {0, 10}, {1, 20}}};
constexpr std::array<Award, 3> truckAwards{{{1, 300}, {0, 400}, {2, 200}}};

}  // namespace

AudioSource* playerBIKEControl::voice() const { return gameObject().getComponent<AudioSource>(); }

void playerBIKEControl::onTriggerEnter(Collider& other) {
    GameObject& trigger = other.gameObject();
    if (trigger.tag() == Tag::destroy && gameState(*this).race.twoway) {
        runtime().log().line("destroyed now 40 f");
        GameObject* parent = trigger.parent();
        if (parent == nullptr) return;
        runtime().destroy(*parent, 3.0f);
    }
    if (trigger.tag() == Tag::roadsidewalls) {
        runtime().log().line("hit the wealls");
        AudioSource* source = voice();
        if (source == nullptr) return;
        source->playOneShot(hitwalls);
    }
    // Coins are known by tag, the other pickups by name, and at most one of these branches runs
    // per contact.
    if (contains(trigger.tag(), Tag::coin)) {
        // Only the collider goes, so the coin cannot be touched twice.
        trigger.removeComponent(other);
    } else if (contains(trigger.name(), ObjectName::Magnet)) {
        runtime().destroy(trigger);
        statics().switchOnMagnetPower.raise();
        // The stored count lengthens the magnet by a second each: with magnetPowerTime 3, a count
        // of 2 gives 5 s.
        const int extra = runtime().services().prefs().getInt(PreferenceKeys::magnetCount, 0);
        invoke([this] { EndMagnetPower(); }, magnetPowerTime + static_cast<float>(extra));
    } else if (contains(trigger.name(), ObjectName::InstantNitrous)) {
        runtime().destroy(trigger);
    }
}

void playerBIKEControl::onTriggerExit(Collider& other) {
    RaceRecord& race = gameState(*this).race;
    // Leaving any trigger clears the last award, whether or not a new one follows.
    race.closecal = 0;
    const std::string& tag = other.gameObject().tag();
    const bool car = tag == Tag::closecallbody;
    const bool truck = tag == Tag::truckclosecall;
    if ((car || truck) && !trigcall) {
        // The draw must be 0, 1 or 2 to index the table: 0 means clip 2 and 50 points for a car,
        // clip 1 and 300 points for a truck.
        const Award award = (car ? carAwards : truckAwards)[static_cast<std::size_t>(runtime().random().range(0, 3))];
        // Checked before anything is recorded, so points are not given when the clip is missing.
        if (award.clip >= static_cast<int>(closecall.size()) || !closecall[static_cast<std::size_t>(award.clip)])
            return;
        if (car) runtime().log().line("close call");
        AudioSource* source = voice();
        if (source == nullptr) return;
        source->playOneShot(closecall[static_cast<std::size_t>(award.clip)]);
        race.closeCll = true;
        race.closecal = award.points;
        race.numCloseCALL += 1;
    }
    // Set after scoring, or the test above would refuse every close call; reset lifts it 0.5 s
    // later.
    trigcall = true;
    startRoutine("reset", reset());
}

// Any collision locks close calls, but only traffic in a single or twoway ride ends the ride.
// Hitting something else leaves speed and state as they are.
void playerBIKEControl::onCollisionEnter(const Collision& collision) {
    trigcall = true;
    runtime().log().line("free trial trig call true");
    if (collision.collider == nullptr || !contains(collision.collider->gameObject().tag(), Tag::trafficCar)) return;
    const RaceRecord& race = gameState(*this).race;
    if (!race.single && !race.twoway) return;
    gameover = true;
    runtime().log().line("game over");
    AudioSource* source = voice();
    if (source == nullptr) return;
    source->playOneShot(carDestroysound);
    wheelSpeed = 0.0f;
    carSpeed = 0.0f;
    turnSpeed = 0.0f;
    Rigidbody* rigidbody = body();
    if (rigidbody != nullptr) {
        rigidbody->velocity = {};
        statics().isDoubleSpeed = 1.0f;
        rigidbody->freezeAll = true;
    }
    collision.collider->gameObject().sendMessage(Message::StopCar);
    // From here on update stops setting the velocity, and RiderTumble throws the rider.
    currentState = playerstates::Playerdead;
    if (auto* collider = gameObject().getComponent<BoxCollider>()) collider->setEnabled(false);
}

void playerBIKEControl::onCollisionExit(const Collision& /*collision*/) {
    runtime().log().line("free trial trig call false");
    trigcall = false;
}

Routine playerBIKEControl::reset() {
    co_await wait(0.5f);
    trigcall = false;
}

void playerBIKEControl::EndMagnetPower() { statics().switchOFFMagnetPower.raise(); }

void playerBIKEControl::switchoffmagnet() { statics().switchOFFMagnetPower.raise(); }

// Moves two things: the bike to the resetcar marker, and the object found by name to the resetcam
// marker. Each stays where it is if its marker is missing, and height is set to 0.
void playerBIKEControl::restcarposition() {
    if (resetcar != nullptr) {
        const Vec3 spot = resetcar->position();
        transform().setPosition({spot.x, 0.0f, spot.z});
    }
    GameObject* rig = runtime().find(ObjectName::resetcar);
    if (rig != nullptr && resetcam != nullptr) {
        const Vec3 spot = resetcam->position();
        rig->transform().setPosition({spot.x, 0.0f, spot.z});
    }
}

}  // namespace motolane
