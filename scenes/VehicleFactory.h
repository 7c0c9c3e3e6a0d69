#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace motolane {

class Sprite;

// The nineteen vehicle templates of the traffic: entry 0 is kept for the
// list's shape and never drawn by the spawners; 1 to 10 are cars and vans
// (the only ones the oncoming spawner draws), 11 to 18 trucks and buses.
namespace VehicleFactory {
inline constexpr int count = 19;
std::vector<Template> build();

struct Kind {
    const char* name;
    const char* mesh;
    float width;
    float height;
    float length;
    float speed;
    bool truck;
};
const Kind& kind(int index);
}  // namespace VehicleFactory

}  // namespace motolane
