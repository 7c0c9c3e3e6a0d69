/*
 * Works out the camera's view volume from its own transform and lens settings, and keeps it
 * registered with the runtime's visibility only while it is active.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace motolane {

float Camera::effectiveAspect() const {
    if (aspect > 0.0f) return aspect;
    if (const Input* input = runtime().services().input()) {
        const Vec2 screen = input->screenSize();
        // A screen without width or height falls through to the default, which also avoids
        // dividing by zero; 1920 x 1080 gives about 1.78.
        if (screen.x > 0.0f && screen.y > 0.0f) return screen.x / screen.y;
    }
    return defaultAspect;
}

Frustum Camera::frustum() const {
    const Transform& t = transform();
    return Frustum::perspective(t.position(), t.rotation(), fieldOfView, effectiveAspect(), nearClip, farClip);
}

void Camera::onActivated() { runtime().visibility().addCamera(*this); }

void Camera::onDeactivated() { runtime().visibility().removeCamera(*this); }

}  // namespace motolane
