#pragma once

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
//
// Most objects of a scene stand still, and a still top-level object's record
// stays as it is frame after frame. So only watched objects are visited: those
// made, moved at the top of the hierarchy or given another parent since their
// last visit, and those whose last motion was not yet nothing.
class StepMotion {
public:
    // A move longer than this in one step is a placement (a road block sent
    // ahead, a reset), not motion, and is not eased.
    static constexpr float longestStep = 40.0f;

    // Visits the object at the next steps (once, however often it is asked).
    void watch(GameObject& object);
    void beforeSteps();
    // After the frame's updates: each object's motion over the last steps.
    void afterUpdates(int steps);
    // Lets go of removed objects before their memory goes.
    void forgetRemoved();

    // How far back along its last step a top-level object is drawn, given the
    // share of the next step that has already passed (0 to 1).
    Vec3 drawOffset(const GameObject& root, float stepShare) const;

    // What is kept per object, on the object itself.
    struct Record {
        Vec3 beforeSteps{};
        Vec3 perStep{};
        // Kept for this object while it is at the top of the hierarchy.
        bool known = false;
        // In the list of objects to visit.
        bool watched = false;
    };

private:
    // Whether a record no longer changes while its object stands still: its
    // motion is nothing, to the bit (a -0 could draw differently from 0).
    static bool settled(Vec3 perStep);

    std::vector<GameObject*> watched_;
};

}  // namespace motolane
