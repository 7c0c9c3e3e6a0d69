#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;

// Three dots that light one by one, then all go dark and start over.
class DotMoving : public Behaviour {
public:
    GameObject* Dot1 = nullptr;
    GameObject* Dot2 = nullptr;
    GameObject* Dot3 = nullptr;

    void onEnable() override;
    Routine Dot_Moving();
};

}  // namespace motolane
