/*
 * Moves the demo by frame time: DemoRide advances the bike, its traffic and the camera, and
 * DemoBlink switches a renderer by its own clock.
 */
#include "render/demo/DemoBehaviours.h"

#include <cmath>

#include "engine/camera/Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace motolane {

void DemoRide::update() {
    const float dt = runtime().deltaTime();
    phase_ += dt;
    Transform& bike = transform();
    Vec3 p = bike.position();
    const float sway = std::sin(phase_ * 0.9f);
    // The rate of change of the sway below, at most 8.1 units a second. It turns the bike up to
    // 1.62 degrees and leans it up to 12.96 into the weave.
    const float sideways = std::cos(phase_ * 0.9f) * 0.9f * 9.0f;
    p.x = 3.24f + sway * 9.0f;
    p.z += speed * dt;
    bike.setPosition(p);
    bike.setRotation(Quat::fromEuler(0.0f, sideways * 0.2f, 0.0f));
    if (body != nullptr) body->setLocalRotation(Quat::fromEuler(0.0f, 0.0f, -sideways * 1.6f));
    for (Transform* wheel : wheels) wheel->rotate({speed * dt * 40.0f, 0.0f, 0.0f});
    for (Transform* vehicle : vehicles) vehicle->translate({0.0f, 0.0f, trafficSpeed * dt}, Space::Self);
    if (camera != nullptr) camera->setPosition({0.0f, 22.0f, p.z - 25.0f});
}

void DemoBlink::update() {
    clock_ += runtime().deltaTime();
    // Lit for the first half of each period, 0.35 of 0.7 seconds.
    const bool on = std::fmod(clock_, period) < period * 0.5f;
    if (auto* r = gameObject().getComponent<Renderer>()) r->setEnabled(on);
}

}  // namespace motolane
