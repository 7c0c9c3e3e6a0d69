#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace motolane {

class GameObject;

// The promotion panel: four entries shown one at a time, 3.5 s each in the
// order 4, 1, 2, 3, while the panel is active. An entry's button opens its
// store address from the settings, only on a press and only for https; an
// entry without an address promotes one of the game's own modes.
class Staticadswork : public Behaviour {
public:
    static constexpr float entrySeconds = 3.5f;

    GameObject* promoEntry1 = nullptr;
    GameObject* promoEntry2 = nullptr;
    GameObject* promoEntry3 = nullptr;
    GameObject* promoEntry4 = nullptr;
    std::string promoAddress1;
    std::string promoAddress2;
    std::string promoAddress3;
    std::string promoAddress4;

    void onEnable() override;
    void onDisable() override;

    void OpenPromo1() { open(promoAddress1); }
    void OpenPromo3() { open(promoAddress3); }
    void OpenPromo2() { open(promoAddress2); }
    void OpenPromo4() { open(promoAddress4); }

    Routine StaticAdsData();

private:
    void showOnly(GameObject* entry);
    void open(const std::string& address);
};

}  // namespace motolane
