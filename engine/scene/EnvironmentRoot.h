#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace motolane {

class Runtime;

// Marks the top object of an environment (a ride's location, the garage's
// stage) and names the look it is drawn with, so the renderer learns which
// look to use from the scene and not from the game's object names.
class EnvironmentRoot : public Component {
public:
    explicit EnvironmentRoot(std::string look) : look_(std::move(look)) {}

    const std::string& look() const { return look_; }

    // The looks of the roots active in the hierarchy, in the order the
    // objects were made.
    static std::vector<std::string> activeLooks(const Runtime& runtime);

private:
    std::string look_;
};

}  // namespace motolane
