/*
 * Turns the bike's trigger contacts and magnet events into coin flashes, score, sounds, a speed
 * boost and a pull on coins. Contacts start the coin and boost effects directly, while the magnet
 * works through its switch-on and switch-off events, which keep a count of running magnets. The
 * fixed step pulls coins while that count is above zero, and the frame update ages the flashes.
 * End times are kept in precise time, so overlapping pickups run on to the later end.
 */
#include "game/rider/PickupEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// Matches a part of the text, so a tag or name with something added around the word still counts.
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

void PickupEffects::awake() {
    // The events outlive the bike: they drop these listeners once it is gone.
    Handle<PickupEffects> self = handleTo(*this);
    // Magnets are counted rather than flagged: with two running, the first switch-off leaves one
    // and the pull goes on.
    gameState(*this).bike.switchOnMagnetPower.listen(self, [self] {
        ++self->magnets_;
        self->noteMagnetEnd();
        self->play(self->magnetsound);
    });
    gameState(*this).bike.switchOFFMagnetPower.listen(self, [self] {
        // A switch-off without a counted start must not take the count below zero, or the next
        // magnet would not pull.
        if (self->magnets_ > 0) --self->magnets_;
    });
}

// The bike ends the magnet after the same sum, read at the same moment.
void PickupEffects::noteMagnetEnd() {
    const auto* bike = gameObject().getComponent<playerBIKEControl>();
    const int extra = runtime().services().prefs().getInt(PreferenceKeys::magnetCount, 0);
    const double lasts =
        static_cast<double>((bike != nullptr ? bike->magnetPowerTime : 0.0f) + static_cast<float>(extra));
    // The later end wins: with one magnet ending at 20 and a new one at 18, 20 stays.
    magnetEnds_ = std::max(magnetEnds_, runtime().preciseTime() + lasts);
}

float PickupEffects::magnetSecondsLeft() const {
    // The count decides first, so a magnet switched off early shows 0 at once, even if its noted
    // end is still ahead.
    return magnets_ > 0 ? static_cast<float>(std::max(0.0, magnetEnds_ - runtime().preciseTime())) : 0.0f;
}

float PickupEffects::boostSecondsLeft() const {
    // Likewise, a multiplier already put back hides whatever is left of boostEnds_.
    if (gameState(*this).bike.isDoubleSpeed <= 1.0f) return 0.0f;
    return static_cast<float>(std::max(0.0, boostEnds_ - runtime().preciseTime()));
}

void PickupEffects::onTriggerEnter(Collider& other) {
    GameObject& trigger = other.gameObject();
    // The same order of cases as the bike's own pickup rule.
    if (contains(trigger.tag(), Tag::coin)) {
        collectCoin(trigger);
    } else if (contains(trigger.name(), ObjectName::InstantNitrous) && !contains(trigger.name(), ObjectName::Magnet)) {
        startBoost();
    }
}

void PickupEffects::collectCoin(GameObject& coin) {
    // The coin's object stays in the scene; only its look goes, in a flash.
    looks_.clear();
    coin.getComponentsInChildren(looks_, true);
    for (Renderer* look : looks_) look->setEnabled(false);
    // Of the looks just hidden, only a halo on the coin's own object is shown again, to serve as
    // the flash.
    if (auto* flash = coin.getComponent<Renderer>(); flash != nullptr && flash->drawMode == DrawMode::Halo) {
        flash->setEnabled(true);
        // Held by handle because the renderer may go before the flash is over; update() then drops
        // the entry.
        flashes_.push_back({handleTo(*flash), runtime().time()});
    }
    play(coinsound);
    GameObject* controller = runtime().find(ObjectName::GamePlayController);
    if (auto* race = controller != nullptr ? controller->getComponent<GamePlayController>() : nullptr) race->score += 1;
}

void PickupEffects::startBoost() {
    const auto* bike = gameObject().getComponent<playerBIKEControl>();
    if (bike == nullptr || bike->currentState != playerstates::playerLive) return;
    // Set rather than multiplied, so a second boost within the first stays at 2 instead of
    // reaching 4.
    gameState(*this).bike.isDoubleSpeed = boostMultiplier;
    // A second boost within the first runs on to its own end.
    boostEnds_ = runtime().preciseTime() + static_cast<double>(boostSeconds);
    // Each boost schedules its own call: with boosts at 0 and 2 seconds, the call at 3 finds the
    // end at 5 and does nothing, and the call at 5 ends it.
    invoke([this] { endBoost(); }, boostSeconds);
    play(boostsound);
}

void PickupEffects::endBoost() {
    // Lets through a call that comes a hair before the end. Turned away, the last call would leave
    // the boost on, as no other follows.
    constexpr double tolerance = 1e-6;
    if (runtime().preciseTime() + tolerance < boostEnds_) return;
    // A crash has already put the multiplier back.
    const auto* bike = gameObject().getComponent<playerBIKEControl>();
    if (bike != nullptr && bike->currentState == playerstates::playerLive) gameState(*this).bike.isDoubleSpeed = 1.0f;
}

void PickupEffects::update() {
    std::erase_if(flashes_, [this](Flash& flash) {
        Renderer* look = flash.look.get();
        if (look == nullptr) return true;
        const float age = runtime().time() - flash.since;
        if (age >= flashSeconds) {
            look->setEnabled(false);
            return true;
        }
        // Halfway through, at 0.125 seconds, the flash is 1.7 across and half faded.
        const float size = 1.2f + 4.0f * age;
        look->localBounds.size = {size, size, size};
        look->colour.a = 1.0f - age / flashSeconds;
        return false;
    });
}

void PickupEffects::fixedUpdate() {
    if (magnets_ > 0) pullCoins();
}

void PickupEffects::pullCoins() {
    const Vec3 bike = transform().position();
    const float step = magnetPull * runtime().deltaTime();
    runtime().findAllWithTag(Tag::coin, coins_);
    for (GameObject* coin : coins_) {
        Transform& t = coin->transform();
        const Vec3 p = t.position();
        const float ahead = p.z - bike.z;
        if (ahead < 0.0f || ahead > magnetReachAhead || std::fabs(p.x - bike.x) > magnetReachSideways) continue;
        // A collected coin has lost its collider (asked only of coins in reach).
        if (coin->getComponent<BoxCollider>() == nullptr) continue;
        // The height is left out, so a pulled coin slides towards the bike at its own level.
        const Vec3 towards{bike.x - p.x, 0.0f, bike.z - p.z};
        const float gap = towards.length();
        // Landing on the bike when the step covers the gap avoids overshooting, and keeps a gap of
        // zero out of the division below.
        if (gap <= step) {
            t.setPosition({bike.x, p.y, bike.z});
        } else {
            t.setPosition(p + towards * (step / gap));
        }
    }
}

void PickupEffects::play(const AudioClipRef& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(clip);
}

}  // namespace motolane
