#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace motolane {

class Sprite;

// The nineteen vehicle templates of the traffic: entry 0 is kept for the
// list's shape and never drawn by the spawners; 1 to 10 are cars and vans
// (the only ones the oncoming spawner draws), 11 to 18 trucks and buses.
class VehicleFactory {
public:
    static constexpr int count = 19;
    static std::vector<Template> build();

    struct Kind {
        const char* name;
        const char* mesh;
        float width;
        float height;
        float length;
        float speed;
        bool truck;
    };
    static const Kind& kind(int index);

private:
    static GameObject& vehicle(Runtime& runtime, int index);
    static void closeCallZone(GameObject& vehicle, const Kind& kind);
    static void sensors(GameObject& vehicle, const Kind& kind);
    static void indicators(GameObject& vehicle, const Kind& kind);
    static Sprite& lampFace(GameObject& lamp, Vec3 offset);
};

}  // namespace motolane
