/*
 * Keeps two target angles, _x for turning and _y for tilting, and eases the pivot toward them each
 * frame. Drags change the angles directly; while no drag is active, update() advances _x at the
 * default speed.
 */
#include "game/frontend/MainCameraSwipe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/state/SceneNames.h"

namespace motolane {

void MainCameraSwipe::start() {
    if (GameObject* pivot = runtime().find(ObjectName::cameraRotationPoint)) _cameraRotationPoint = &pivot->transform();
}

void MainCameraSwipe::update() {
    if (!_draggingStatus) defaultDragging();
    cameraRotation();
}

void MainCameraSwipe::defaultDragging() {
    _x = clampRotation(_x + _defaultRotationSpeed * runtime().deltaTime(), _minYRotation, _maxYRoation);
}

void MainCameraSwipe::cameraRotation() {
    _localRoation = Quat::fromEuler(_y, _x, 0.0f);
    if (_cameraRotationPoint == nullptr) return;
    // The share of the remaining gap closed this frame: a factor of 5 at 0.02 s gives 0.1.
    const float t = runtime().deltaTime() * _rotationSmoothingFactor;
    _cameraRotationPoint->setRotation(Quat::slerp(_cameraRotationPoint->rotation(), _localRoation, t));
}

void MainCameraSwipe::OnBeginDrag() { _draggingStatus = true; }

void MainCameraSwipe::OnEndDrag() { _draggingStatus = false; }

void MainCameraSwipe::OnDrag(float dx, float dy) {
    const float dt = runtime().deltaTime();
    _x += dx * dt * _draggedRotationSpeed;
    _y += dy * dt * _draggedRotationSpeed;
    // Sideways movement turns about the Y axis, so _x takes the Y limits and _y the X limits.
    _x = clampRotation(_x, _minYRotation, _maxYRoation);
    _y = clampRotation(_y, _minXRotation, _maxXRotation);
}

float MainCameraSwipe::clampRotation(float _currentAngle, float _minValue, float _maxValue) {
    // Drops one full turn before clamping: 361 becomes 1.
    if (_currentAngle > 360.0f) _currentAngle -= 360.0f;
    if (_currentAngle < -360.0f) _currentAngle += 360.0f;
    return std::clamp(_currentAngle, _minValue, _maxValue);
}

}  // namespace motolane
