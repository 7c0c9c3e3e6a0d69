#pragma once

#include "engine/core/Component.h"

namespace motolane {

class Runtime;

// Marks the body whose speed the picture conveys (the rider's bike), so the
// renderer learns from the scene which object sets the pace, not from the
// game's tags.
class PaceSource : public Component {
public:
    // The first marker, in the order the objects were made, that is enabled
    // on an object active in the hierarchy; nullptr when there is none.
    static const PaceSource* active(const Runtime& runtime);
};

}  // namespace motolane
