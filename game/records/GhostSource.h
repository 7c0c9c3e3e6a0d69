#pragma once

#include <optional>

#include "engine/math/Vec3.h"

namespace motolane {

// A kept ride re-ridden beside the live one, a frame at a time, apart from
// the live ride's rules: it only says where its bike stands.
class GhostSource {
public:
    virtual ~GhostSource() = default;
    // Rides the kept ride's next frame; where its bike stands after it, or
    // none once the kept ride is over.
    virtual std::optional<Vec3> step() = 0;
};

}  // namespace motolane
