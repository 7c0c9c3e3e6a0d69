/*
 * Keeps a written account of contact reports for tests that compare their order and number with an
 * expected list. Trigger and collision reports pass through one formatter into a journal owned by
 * the test, so recorders on several objects share a single time line.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace motolane::testing {

// Writes "<label>.<report>(<other collider's object>)" into a shared journal
// for every contact report, and runs an optional action on each enter.
class ContactRecorder : public Behaviour {
public:
    ContactRecorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    // Runs after the report has been written, so an action that destroys objects does not disturb
    // the entry. May be left empty.
    std::function<void(Collider& other)> onEnter;
    // Holds enters and exits alike, in order of arrival. The pointers inside are good only while
    // the objects they refer to exist.
    std::vector<Collision> collisions;

    void onTriggerEnter(Collider& other) override {
        note("triggerEnter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("triggerStay", other); }
    void onTriggerExit(Collider& other) override { note("triggerExit", other); }
    void onCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        note("collisionEnter", *c.collider);
        if (onEnter) onEnter(*c.collider);
    }
    void onCollisionExit(const Collision& c) override {
        collisions.push_back(c);
        note("collisionExit", *c.collider);
    }

private:
    void note(const char* report, const Collider& other) {
        journal_.push_back(label_ + "." + report + "(" + other.gameObject().name() + ")");
    }
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace motolane::testing
