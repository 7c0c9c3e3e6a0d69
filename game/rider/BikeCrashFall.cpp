#include "game/rider/BikeCrashFall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"
#include "game/rider/CrashClock.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"

namespace motolane {

namespace {

// A fixed scatter per spark, so no draw comes from the game's random
// generator, whose sequence the rules depend on.
float scatter(std::size_t spark, int axis) {
    const float x = std::sin(static_cast<float>(spark * 3 + static_cast<std::size_t>(axis)) * 12.9898f) * 43758.547f;
    return x - std::floor(x);
}

float easeOut(float share) {
    const float s = std::clamp(share, 0.0f, 1.0f);
    return 1.0f - (1.0f - s) * (1.0f - s);
}

}  // namespace

void BikeCrashFall::update() {
    const auto* bike = bike_.on(&gameObject());
    if (bike == nullptr) return;
    if (bike->currentState == playerstates::playerLive) {
        // The side it leans to and how fast it goes, for the moment it falls.
        const float sideways = gameState(*this).bike.movementstatic.x;
        if (sideways != 0.0f) side_ = sideways > 0.0f ? 1.0f : -1.0f;
        speed_ = bike->carSpeed * gameState(*this).bike.isDoubleSpeed * bike->turnSpeed;
        return;
    }
    if (!crashed_) {
        crashed_ = true;
        crashedAt_ = runtime().time();
        for (Renderer* r : sparks) r->setEnabled(true);
    }
    const float t = CrashClock::seconds(runtime().time() - crashedAt_);
    fall(t);
    spark(t);
}

void BikeCrashFall::fall(float t) {
    const auto* bike = bike_.on(&gameObject());
    Transform* body = bike->carBody;
    if (body == nullptr) return;
    const float slide = std::min(speed_ * slidePerSpeed, longestSlide) * (1.0f - std::exp(-t / slideSeconds));
    const float tip = fallAngle * easeOut(t / fallSeconds);
    // It slides on ahead and off to the side it fell to, turning a little.
    scrape_ = {side_ * slide * 0.6f, 0.0f, slide};
    body->setLocalPosition(scrape_);
    body->setLocalRotation(Quat::angleAxis(side_ * slide * 2.5f, Vec3::up()) *
                           Quat::angleAxis(-side_ * tip, Vec3::forward()));
}

void BikeCrashFall::spark(float t) {
    const bool flying = t < sparksFor;
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        Renderer& r = *sparks[i];
        r.setEnabled(flying);
        if (!flying) continue;
        // Each spark is thrown again every sparkSeconds, starting a little after the last.
        const float offset = sparkSeconds * static_cast<float>(i) / static_cast<float>(sparks.size());
        const float age = std::fmod(t + offset, sparkSeconds);
        const Vec3 velocity{(scatter(i, 0) - 0.5f) * 9.0f, 3.0f + scatter(i, 1) * 6.0f, -4.0f - scatter(i, 2) * 10.0f};
        const Vec3 from{scrape_.x + side_ * 1.2f, 0.3f, scrape_.z + (scatter(i, 1) - 0.5f) * 3.0f};
        Vec3 at = from + velocity * age;
        at.y = std::max(0.1f, at.y - 9.0f * age * age);
        const float size = 0.7f * (1.0f - age / sparkSeconds) + 0.15f;
        r.localBounds.centre = at;
        r.localBounds.size = {size, size, size};
    }
}

}  // namespace motolane
