#pragma once

#include <array>

#include "engine/math/Vec3.h"
#include "game/race/RaceGeometry.h"

namespace motolane {

// The tunable values of the race scene, together. World units: x across the
// road, y up, z along it. The bike rides at turnSpeed x carSpeed units per
// second, so 25 x 2.5 = 62.5 at idle and 25 x 12 = 300 at the top limit.
namespace RaceTuning {
// Lanes of the traffic, left to right; the road is 42 wide around x = -3.24.
inline constexpr std::array<float, 4> lanes = RaceGeometry::lanes;
inline constexpr float roadCentreX = -3.24f;
inline constexpr float roadWidth = 42.0f;

// Road blocks leapfrog: entering block k moves block k-2 ahead by the cycle.
inline constexpr int roadBlocks = 6;
inline constexpr float roadBlockLength = 500.0f;
// The bike starts in the third lane, where the distance reads 0: (z + 1104.015) / 150.
inline constexpr float bikeStartX = lanes[2];
inline constexpr float bikeStartZ = -1104.015f;
// Block 2 holds the start, so the two blocks behind can be the first to move.
inline constexpr float firstBlockZ = -2200.0f;

// The bike. turnSpeed x physics step = 0.5 keeps the camera follower at pace.
inline constexpr float turnSpeed = 25.0f;
inline constexpr float startCarSpeed = 2.5f;
inline constexpr float tilt = 0.2f;
inline constexpr float limitLeft = -21.5f;
inline constexpr float limitRight = 15.0f;
inline constexpr float wheelSpeed = 360.0f;
// Tall enough to reach the power-ups, which float at height 5.
inline constexpr Vec3 bikeColliderSize{2.0f, 4.5f, 5.0f};

// The chase camera: up and behind the bike, looking down the road.
inline constexpr Vec3 cameraOffset{0.0f, RaceGeometry::cameraHeight, -RaceGeometry::cameraBehind};
inline constexpr float cameraFieldOfView = 60.0f;
// The three views the VIEW button steps through: where the picture sits
// relative to the bike, and its pitch. The pitches also turn the camera
// the rules see, as they always did.
inline constexpr std::array<Vec3, 3> viewOffsets{{{0.0f, 11.0f, -20.0f}, {0.0f, 5.0f, -11.0f}, {0.0f, 30.0f, -34.0f}}};
inline constexpr std::array<Vec3, 3> viewRotations{{{22.0f, 0.0f, 0.0f}, {14.0f, 0.0f, 0.0f}, {34.0f, 0.0f, 0.0f}}};
inline constexpr float cameraFar = 2400.0f;

// The horn's look down the road, from just in front of the bike. Traffic is
// spawned 530 ahead, so a longer look would grab vehicles as they appear.
inline constexpr float hornRayLength = 200.0f;
inline constexpr Vec3 hornDriverOffset{0.0f, 1.5f, 3.0f};

// The close-call "+N" over the bike, in world units.
inline constexpr float closeCallTextSize = 3.2f;

// The time trial lasts a minute.
inline constexpr int timerCount = 60;
}  // namespace RaceTuning

}  // namespace motolane
