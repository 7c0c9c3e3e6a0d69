#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/traffic/RepeatedStarts.h"

namespace motolane {

struct LaneFlags;
struct Vec3;

// One of a vehicle's four side sensors. The lane-change driver arms one of its
// checks; in its next frame the sensor looks 10 units sideways along the world
// axes and raises the shared side flag if a vehicle is there, or lowers it a
// moment later if the lane is empty.
class trafficcarraycast : public Behaviour {
public:
    // Arming flags, one per check: right front, right back, left front, left back.
    bool trafraycast = false;
    bool rightback = false;
    bool left = false;
    bool leftback = false;

    static constexpr float lookLength = 10.0f;

    void update() override;

private:
    enum class Seen { Vehicle, Nothing, SomethingElse };
    Seen look(Vec3 direction) const;
    // Starts the sequence that lowers one side flag after a short wait.
    void clearLater(const char* sequence, bool LaneFlags::*flag);

    RepeatedStarts starts_;
};

}  // namespace motolane
