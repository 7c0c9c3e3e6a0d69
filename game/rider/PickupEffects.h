#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace motolane {

class GameObject;
class Renderer;

// What the pickups do once the bike has touched them: a coin vanishes with a
// chime and scores a point, a magnet pulls the coins within reach towards the
// bike while it lasts, and a boost doubles the forward speed for a few
// seconds. It sits on the bike beside playerBIKEControl, whose contact rules
// (the coin's collider removed, the power-up removed, the magnet's events)
// stay as they are; it answers the same contact reports first.
class PickupEffects : public Behaviour {
public:
    static constexpr float boostMultiplier = 2.0f;
    static constexpr float boostSeconds = 3.0f;
    // Coins this far ahead and to either side are pulled; not those behind.
    static constexpr float magnetReachAhead = 70.0f;
    static constexpr float magnetReachSideways = 26.0f;
    // World units per second a pulled coin travels towards the bike.
    static constexpr float magnetPull = 110.0f;
    // A taken coin's flash grows and fades over this time.
    static constexpr float flashSeconds = 0.25f;

    AudioClipRef coinsound;
    AudioClipRef boostsound;
    AudioClipRef magnetsound;

    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    int magnetsRunning() const { return magnets_; }
    // What is left of the running magnet and boost, 0 when none runs.
    float magnetSecondsLeft() const;
    float boostSecondsLeft() const;

private:
    void noteMagnetEnd();
    void collectCoin(GameObject& coin);
    void startBoost();
    void endBoost();
    void pullCoins();
    void play(const AudioClipRef& clip);

    struct Flash {
        Handle<Renderer> look;
        float since;
    };
    std::vector<Flash> flashes_;
    // The coins of the scene, kept between steps so looking them up allocates nothing.
    std::vector<GameObject*> coins_;
    // A collected coin's looks, kept between coins for the same reason.
    std::vector<Renderer*> looks_;
    int magnets_ = 0;
    double boostEnds_ = 0.0;
    double magnetEnds_ = 0.0;
};

}  // namespace motolane
