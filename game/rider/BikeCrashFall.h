#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/math/Vec3.h"

namespace motolane {

class Renderer;
class playerBIKEControl;

// How a crash looks: the bike's body falls onto its side and slides on a
// little while its frozen body stays where the rules stopped it, and sparks fly
// from where it scrapes the road. It reads the bike's state and moves only the
// visible body and its own spark renderers.
class BikeCrashFall : public Behaviour {
public:
    static constexpr float fallSeconds = 0.35f;
    static constexpr float fallAngle = 82.0f;
    // The slide eases out over this time and is never longer than longestSlide.
    static constexpr float slideSeconds = 0.35f;
    static constexpr float slidePerSpeed = 0.16f;
    static constexpr float longestSlide = 7.0f;
    static constexpr float sparkSeconds = 0.45f;
    static constexpr float sparksFor = 1.1f;

    // The spark renderers, hidden until the crash.
    std::vector<Renderer*> sparks;

    void update() override;

private:
    void fall(float t);
    void spark(float t);

    bool crashed_ = false;
    float crashedAt_ = 0.0f;
    CachedComponent<playerBIKEControl> bike_;
    float side_ = 1.0f;
    float speed_ = 0.0f;
    Vec3 scrape_{};
};

}  // namespace motolane
