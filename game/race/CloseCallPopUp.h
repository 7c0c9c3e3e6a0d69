#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace motolane {

class BIKECamera;

// Makes the close-call label a pop-up: whenever the race controller shows it,
// it springs up large over the bike and floats up while it lasts.
class CloseCallPopUp : public Behaviour {
public:
    static constexpr float springSeconds = 0.16f;
    static constexpr float startScale = 0.5f;
    static constexpr float overshootScale = 1.35f;
    static constexpr float riseSpeed = 5.0f;
    static constexpr Vec3 overBike{0.0f, 7.0f, 4.0f};

    BIKECamera* views = nullptr;

    void onEnable() override;
    void lateUpdate() override;

private:
    float shownAt_ = 0.0f;
};

}  // namespace motolane
