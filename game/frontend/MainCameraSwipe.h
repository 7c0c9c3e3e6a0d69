#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quat.h"

namespace motolane {

class Transform;
struct PointerEvent;

// Turns the pivot that carries the menu camera: slowly by itself, and by
// dragging on the screen area this behaviour sits on. Angles in degrees.
class MainCameraSwipe : public Behaviour {
public:
    float _defaultRotationSpeed = 0.0f;
    float _draggedRotationSpeed = 0.0f;
    float _rotationSmoothingFactor = 0.0f;
    float _minYRotation = 0.0f;
    float _maxYRoation = 0.0f;
    float _minXRotation = 0.0f;
    float _maxXRotation = 0.0f;
    Transform* _cameraRotationPoint = nullptr;
    Quat _localRoation{};
    float _x = 0.0f;
    float _y = 0.0f;
    bool _draggingStatus = false;

    void start() override;
    void update() override;

    // Pointer drags on the screen area, with the movement in pixels.
    void OnBeginDrag();
    void OnDrag(float dx, float dy);
    void OnEndDrag();

    static float clampRotation(float _currentAngle, float _minValue, float _maxValue);
    void defaultDragging();
    void cameraRotation();
};

}  // namespace motolane
