#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vec3.h"

namespace motolane {

class GameObject;

// What the physics steps moved, so that a frame drawn between two steps can
// show each object where it stands at the frame's moment. The rules keep their
// exact 0.02 s steps; only the drawing is eased between the last two.
//
// Per top-level object it keeps the position it had before the frame's steps
// and, once the frame's updates have run, its motion per step. A frame without
// steps keeps the last motion, so the drawing glides on while the rules wait
// for their next step. Objects placed only in late updates (a camera) have no
// step motion and are drawn where they were put.
class StepMotion {
public:
    // A move longer than this in one step is a placement (a road block sent
    // ahead, a reset), not motion, and is not eased.
    static constexpr float longestStep = 40.0f;

    void beforeSteps(const std::vector<std::unique_ptr<GameObject>>& objects);
    // After the frame's updates: each object's motion over the last steps.
    void afterUpdates(const std::vector<std::unique_ptr<GameObject>>& objects, int steps);

    // How far back along its last step a top-level object is drawn, given the
    // share of the next step that has already passed (0 to 1).
    Vec3 drawOffset(const GameObject& root, float stepShare) const;

    // What is kept per object, on the object itself: a frame then costs one
    // walk over the objects and no memory of its own.
    struct Record {
        Vec3 beforeSteps{};
        Vec3 perStep{};
        // Kept for this object while it is at the top of the hierarchy.
        bool known = false;
    };
};

}  // namespace motolane
