#include "game/rider/BIKECamera.h"

#include <cmath>
#include <cstddef>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace motolane {

void BIKECamera::start() { speed = defaultSpeed; }

bool BIKECamera::currentViewExists() const {
    if (thisTransform == nullptr || camIndex < 0) return false;
    const auto index = static_cast<std::size_t>(camIndex);
    return index < OffectTypes.size() && index < camRotations.size();
}

void BIKECamera::lateUpdate() {
    // A scene-given index beyond the tables waits for the next ChangeCamera.
    if (!currentViewExists()) return;
    const auto index = static_cast<std::size_t>(camIndex);
    offset = OffectTypes[index];
    thisTransform->setRotation(Quat::fromEuler(camRotations[index]));
    frameShot();
}

namespace {

Quat blend(const Quat& from, const Quat& to, float share) {
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    const float take = dot < 0.0f ? -share : share;
    const float keep = 1.0f - share;
    return Quat{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                from.w * keep + to.w * take}
        .normalized();
}

}  // namespace

void BIKECamera::frameShot() {
    Camera* lens = lens_.on(&thisTransform->gameObject());
    if (lens == nullptr || targetTrans == nullptr) return;
    // Where the bike is drawn this frame, so the picture moves with it between physics steps.
    const Vec3 bike = runtime().drawnPosition(targetTrans->gameObject());
    const Quat view = thisTransform->rotation();
    if (!framed_) {
        framed_ = true;
        shotOffset_ = offset;
        shotX_ = bike.x;
        shotRotation_ = view;
    }
    // Frame-rate independent: the same easing at 30 or 144 frames a second.
    const float frames = runtime().deltaTime() * easingFramesPerSecond;
    const float share = 1.0f - std::pow(1.0f - speed, frames);
    const float sideways = 1.0f - std::pow(1.0f - speed * sidewaysEasing, frames);
    shotOffset_ += (offset - shotOffset_) * share;
    shotX_ += (bike.x - shotX_) * sideways;
    shotRotation_ = blend(shotRotation_, view, share);
    const float fieldOfView = lens->shot ? lens->shot->fieldOfView : lens->fieldOfView;
    lens->shot = Camera::Shot{
        {shotX_ + shotOffset_.x, bike.y + shotOffset_.y, bike.z + shotOffset_.z}, shotRotation_, fieldOfView};
}

void BIKECamera::ChangeCamera() {
    // Compared before the step, so a scene-given INT_MAX wraps instead of overflowing.
    const int lastView = static_cast<int>(OffectTypes.size()) - 1;
    camIndex = camIndex >= lastView ? 0 : camIndex + 1;
}

void BIKECamera::disableScript() { speed = 0.0f; }

}  // namespace motolane
