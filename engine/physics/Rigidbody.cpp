/*
 * Ties a body to its object: pose reads and writes go straight to the object's transform, and
 * attaching or detaching adds the body to the physics world or removes it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::setPosition(Vec3 world) { transform().setPosition(world); }

Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setRotation(Quat world) { transform().setRotation(world); }

void Rigidbody::onAttached() { runtime().physics().addBody(*this); }

void Rigidbody::onDetached() { runtime().physics().removeBody(*this); }

}  // namespace motolane
