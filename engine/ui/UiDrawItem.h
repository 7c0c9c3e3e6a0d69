#pragma once

#include "engine/ui/Rect.h"

namespace motolane {

class UIElement;

// One element in the order the UI is drawn, with where it lands on the screen
// and the screen rectangle it is cut to (unbounded outside scroll views).
struct UiDrawItem {
    UIElement* element = nullptr;
    Rect screenRect{};
    Rect clip = Rect::unbounded();
};

}  // namespace motolane
