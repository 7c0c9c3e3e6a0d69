/*
 * Plays the thrown rider's fall as a formula of time instead of simulating it. While the bike is
 * live, update keeps its latest speed and sideways direction. On the first frame after that,
 * leaveTheBike fixes the start time, seat and heading, and poseAt then works out each pose from
 * those values and the elapsed crash time, so uneven frames cannot make the fall drift.
 */
#include "game/rider/RiderTumble.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/rider/CrashClock.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

constexpr float pi = 3.14159265f;

// Runs from 0 towards 1 without overshoot: about 0.63 at t = seconds and 0.95 at three times that.
// Negative times count as 0.
float settle(float t, float seconds) { return 1.0f - std::exp(-std::max(0.0f, t) / seconds); }

}  // namespace

RiderTumble::Pose RiderTumble::poseAt(float t, float speed, float side, float seatHeight) {
    // Speed 20 throws 6 + 5.6 = 11.6 ahead; from about 57 up the cap of 22 holds.
    const float reach = std::clamp(shortestThrow + speed * throwPerSpeed, shortestThrow, longestThrow);
    const float along = reach * settle(t, 0.55f);
    const float across = side * 2.2f * settle(t, 0.8f);
    // Down from the seat to the road, with bounces that die away.
    const float drop = (restHeight - seatHeight) * settle(t, 0.3f);
    // Touches down every 0.5 s, where the sine is zero; at 0.25 s it adds about 1.3.
    const float bounce = 2.4f * std::exp(-2.4f * t) * std::abs(std::sin(pi * t / 0.5f));
    // Head over heels two and a half times, coming to rest face down, and a roll to the side.
    const float flip = 630.0f * settle(t, 0.6f);
    const float roll = side * 35.0f * settle(t, 0.5f);
    const float turn = side * 25.0f * settle(t, 0.9f);
    return {{across, drop + bounce, along},
            Quat::angleAxis(turn, Vec3::up()) * Quat::angleAxis(roll, Vec3::forward()) *
                Quat::angleAxis(flip, Vec3::right())};
}

void RiderTumble::update() {
    const playerBIKEControl* bike = bikeRoot != nullptr ? bike_.on(&bikeRoot->gameObject()) : nullptr;
    if (bike == nullptr) return;
    if (bike->currentState == playerstates::playerLive) {
        const float sideways = gameState(*this).bike.movementstatic.x;
        if (sideways != 0.0f) side_ = sideways > 0.0f ? 1.0f : -1.0f;
        // Must be taken while live, because the crash zeroes carSpeed and turnSpeed.
        speed_ = bike->carSpeed * gameState(*this).bike.isDoubleSpeed * bike->turnSpeed;
        return;
    }
    if (!thrown_) leaveTheBike();
    const float t = CrashClock::seconds(runtime().time() - crashedAt_);
    const Pose pose = poseAt(t, speed_, side_, seat_.y);
    transform().setPosition(seat_ + heading_ * pose.offset);
    transform().setRotation(heading_ * pose.rotation);
}

void RiderTumble::leaveTheBike() {
    thrown_ = true;
    crashedAt_ = runtime().time();
    seat_ = transform().position();
    heading_ = bikeRoot->rotation();
}

}  // namespace motolane
