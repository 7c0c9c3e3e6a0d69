/*
 * Records the order in which a runtime calls a behaviour's hooks. Several recorders can share one
 * journal, where their labels tell them apart and the entries show how their calls interleave.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace motolane::testing {

// A behaviour that writes "<label>.<hook>" into a shared journal for each hook.
class HookRecorder : public Behaviour {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    // Held by reference, so the journal must outlive the recorder, whose last entry may come from
    // onDestroy().
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace motolane::testing
