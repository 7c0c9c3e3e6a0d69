#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/traffic/RepeatedStarts.h"

namespace motolane {

class GameObject;
class Transform;
struct LaneFlags;

// The lane-change driver. While the horn is up its ray looks straight down the
// road; the vehicle it meets becomes the target, that vehicle's side sensors
// are armed, and 0.2 s later the lane decision raises a move flag when the
// target stands exactly on a lane and the side it would move to is free. The
// lane movers, routines of this driver started every frame while their flag is
// up, glide the target sideways with its indicator blinking and snap it onto
// the new lane 3 s later. The horn and side flags are the session's (LaneFlags).
class raycasttrest : public Behaviour {
public:
    // Sideways glide of a mover's nudge, units per second of scaled time.
    static constexpr float glideSpeed = 4.0f;

    // Length of the horn ray, from the scene.
    float target_hieght = 0.0f;
    Transform* target = nullptr;
    std::vector<GameObject*> game;
    static constexpr float trafficspeed = 1.0f;
    bool trafficcarhorns = false;
    std::vector<float> trafficPositions;
    bool changeposition = false;
    // The target vehicle, or the placeholder tagged "empty"; a weak handle, so
    // a removed vehicle reads as none.
    Handle<GameObject> currenttransform;
    bool moveright = false;
    bool moveleft = false;
    bool mover_right = false;
    bool mover_left = false;
    bool mover_centerL = false;
    bool mover_certerR = false;
    GameObject* cc = nullptr;
    GameObject* sideraycast = nullptr;
    bool statecheckerBoss = false;

    void start() override;
    void update() override;

    void resettriggerts();
    void carhorn();

    // Movers between their nudge and their snap, for the summary and the tests.
    std::size_t runningMovers() const { return movers_; }

private:
    struct Mover;
    static const Mover movers[6];

    // A glide that the periodic reset cut short: it goes on at the glide
    // speed until its vehicle stands on the new lane, so the snap that
    // follows has nothing left to close.
    struct CutGlide {
        Handle<GameObject> vehicle;
        float direction;
        float lane;
    };

    void lowerMoveFlags();
    void keepCutGlides();
    void finishCutGlides();
    bool anyMoveFlag() const;
    void decide();
    void startMovers();
    // Casts the horn ray; true when the frame step ends here.
    bool hornRay(bool& flagOfRay);
    void hit(GameObject& vehicle);
    bool armSensors(GameObject& vehicle) const;
    void startSequence(const char* name, Routine routine);
    LaneFlags& lanes() const;

    Routine wait1();
    Routine turnhornoff();
    Routine trafficAuto();
    Routine mover(const Mover& move);

    int count_ = 0;
    int targetcar_ = 0;
    int lastrandom_ = 0;
    std::size_t movers_ = 0;
    // Per mover kind: how many are between nudge and snap, and the vehicle
    // the last of them nudged.
    std::array<std::size_t, 6> kindInFlight_{};
    std::array<Handle<GameObject>, 6> kindNudged_{};
    std::vector<CutGlide> cutGlides_;
    RepeatedStarts starts_;
};

}  // namespace motolane
