#pragma once

namespace motolane {

// Tests every renderer against every active camera once per frame.
class VisibilitySystem {
public:
    void update();
};

}  // namespace motolane
