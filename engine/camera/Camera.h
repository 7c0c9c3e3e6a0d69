#pragma once

#include <optional>

#include "engine/camera/Frustum.h"
#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

// A perspective view from its object's world position, looking along the
// object's local +z with local y up. Scale does not change the view.
class Camera : public Component {
public:
    static constexpr float defaultAspect = 16.0f / 9.0f;

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // Width over height; 0 follows the screen size of the input service (16:9 without one).
    float aspect = 0.0f;
    // Among several active cameras, a higher depth draws later, on top.
    int depth = 0;

    // Where the picture is taken from when a chase view eases it away from the
    // camera's own place. Visibility keeps using the camera's own place and
    // field of view, so what the rules see does not depend on the easing.
    struct Shot {
        Vec3 position{};
        Quat rotation{};
        float fieldOfView = 60.0f;
    };
    std::optional<Shot> shot;

    // How a ride's end holds its picture still: Keep draws the world and keeps
    // a copy of the picture; Hold shows the kept copy instead of the world,
    // which the rules go on moving and emptying behind it.
    enum class Picture { Live, Keep, Hold };
    Picture picture = Picture::Live;

    float effectiveAspect() const;
    Frustum frustum() const;

protected:
    void onActivated() override;
    void onDeactivated() override;
};

}  // namespace motolane
