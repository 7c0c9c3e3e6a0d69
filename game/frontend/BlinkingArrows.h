#pragma once

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;

// A hint that lights its arrows one after another, then starts over.
class BlinkingArrows : public Behaviour {
public:
    GameObject* Arow2 = nullptr;
    GameObject* Arow3 = nullptr;
    GameObject* F_Arow1 = nullptr;
    GameObject* F_Arow2 = nullptr;
    GameObject* F_Arow3 = nullptr;

    void onEnable() override;
    void onDisable() override;
    Routine ArrowWorking();

private:
    void hideAll();
};

}  // namespace motolane
